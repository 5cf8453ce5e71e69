/*
 * Flies a frame to the selected object and decides when its image shows. SetTarget stores the
 * object and marks it as changed; LateUpdate then aims at it and starts the routine that moves the
 * frame. A UI target is aimed at again only when its rectangle changes, and that flight ends in
 * Match, which fits the frame to the rectangle; a world target is aimed at every frame. The
 * visibility requests meet in RefreshVisibility, which LateUpdate repeats because a target can be
 * deactivated without a call to the frame.
 */
#include "ui/FlyingSelectionFrame.h"

#include "core/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "ui/SelectableObject.h"
#include "ui/SkinableImage.h"

namespace Root {

void FlyingSelectionFrame::Awake() {
    // Null when the object has a plain transform, so the methods that use the field test it first.
    frameTransform.Reset(dynamic_cast<engine::RectTransform*>(&GetTransform()));
    ChangeFrameVisibility(false);
}

void FlyingSelectionFrame::Init() { GetGameObject().SetActive(true); }

SkinableImage* FlyingSelectionFrame::FrameImage() const {
    // Adding, removing or switching a component stamps the object's tree.
    const uint64_t stamp = GetGameObject().TreeStamp();
    // The separate flag makes the first lookup happen whatever the stamp is. A missing image is
    // remembered too, and looked for again only after the tree changes.
    if (!imageKnown_ || imageStamp_ != stamp) {
        image_.Reset(GetComponent<SkinableImage>());
        imageStamp_ = stamp;
        imageKnown_ = true;
    }
    return image_.Get();
}

void FlyingSelectionFrame::ChangeFrameVisibility(bool visible) {
    wanted_ = visible;
    RefreshVisibility();
}

void FlyingSelectionFrame::SetPointerInUse(bool inUse) {
    pointerInUse_ = inUse;
    RefreshVisibility();
}

void FlyingSelectionFrame::RefreshVisibility() {
    SkinableImage* image = FrameImage();
    if (!image) return;
    const SelectableObject* target = _currTarget.Get();
    const bool shown = wanted_ && !pointerInUse_ && target && target->GetGameObject().ActiveInHierarchy();
    // Switched only on a difference, since each switch stamps the tree and makes FrameImage look
    // the component up again.
    if (image->Enabled() != shown) image->SetEnabled(shown);
}

bool FlyingSelectionFrame::IsShown() const {
    const SkinableImage* image = FrameImage();
    return image && image->Enabled();
}

void FlyingSelectionFrame::Color(engine::Color color) {
    if (SkinableImage* image = FrameImage()) image->color = color;
}

// A null target is accepted: the frame stays asked for, but RefreshVisibility hides it until there
// is a target.
void FlyingSelectionFrame::SetTarget(SelectableObject* target) {
    _currTarget.Reset(target);
    TurnFrameOn();
    _hasChangedTarget = true;
    engine::RectTransform* frame = frameTransform.Get();
    // Match gives the frame the pivot of a UI target. A target without a rectangle needs it back
    // in the middle, because the frame is placed on the object's position.
    if (frame && target && !target->FrameTargetRect) frame->SetPivot({0.5f, 0.5f});
}

namespace {

engine::Vec3 ParentScale(const engine::Transform& t) {
    const engine::Transform* parent = t.Parent();
    return parent ? parent->LossyScale() : engine::Vec3{1, 1, 1};
}

// The target's size in the frame's parent's units: a target on a canvas scaled otherwise than
// the frame's (a level's HUD) is framed at the size it is drawn.
engine::Vec2 SizeSeenByFrame(const engine::RectTransform& frame, const engine::RectTransform& target) {
    const engine::Vec3 own = ParentScale(frame), other = ParentScale(target);
    const engine::Vec2 size = target.Size();
    // A parent scale of zero cannot be divided by, so the size is left unconverted.
    if (own.x == 0 || own.y == 0) return size;
    // A target 200 wide under a parent scaled 0.02 is 400 wide for a frame whose parent is scaled
    // 0.01.
    return {size.x * other.x / own.x, size.y * other.y / own.y};
}

}  // namespace

void FlyingSelectionFrame::Match() {
    engine::RectTransform* frame = frameTransform.Get();
    engine::RectTransform* target = _frameTarget.Get();
    if (!_currTarget || !frame || !target) return;
    Extensions::MatchOther(*frame, *target);
    // Set after MatchOther, so that the converted size is the one that stands.
    const engine::Vec2 size = SizeSeenByFrame(*frame, *target);
    frame->SetSizeWithCurrentAnchors(0, size.x);
    frame->SetSizeWithCurrentAnchors(1, size.y);
    frame->SetPosition(target->Position());
}

void FlyingSelectionFrame::ScaleFrame(SelectableObject& target) {
    const engine::Vec3 size = target.GetSize();
    _targetSize = {size.x, size.y};
    if (engine::RectTransform* frame = frameTransform.Get()) frame->SetSizeDelta(_targetSize);
}

void FlyingSelectionFrame::MoveFrameTo(SelectableObject*) {}

void FlyingSelectionFrame::Reset() {}

engine::Vec2 FlyingSelectionFrame::CurrentFramePosition() const { return GetTransform().Position().xy(); }

engine::Vec2 FlyingSelectionFrame::CurrentFrameSize() const {
    engine::RectTransform* frame = frameTransform.Get();
    return frame ? frame->SizeDelta() : engine::Vec2{};
}

// Compares the rectangle with the look stored by the previous call and then replaces that look, so
// a change is reported once. Another rectangle counts as changed even if it looks the same.
// LateUpdate calls this before testing _hasChangedTarget, so the stored look is refreshed in
// either case.
bool FlyingSelectionFrame::TargetRectChanged(const engine::RectTransform& rect) {
    const RectLook look{rect.Position(), rect.LocalScale(), rect.Size(), rect.Pivot()};
    const bool changed = _lookOf != &rect || !(look == _lastLook);
    _lastLook = look;
    _lookOf = &rect;
    return changed;
}

void FlyingSelectionFrame::LateUpdate() {
    RefreshVisibility();
    SelectableObject* target = _currTarget.Get();
    engine::RectTransform* frame = frameTransform.Get();
    if (!target || !frame) return;
    // Read again every frame, because it decides between the UI and the world path below.
    _frameTarget = target->FrameTargetRect;
    if (engine::RectTransform* rect = _frameTarget.Get()) {
        // A UI target: fly again whenever it moves or resizes.
        const bool moved = TargetRectChanged(*rect);
        if (moved || _hasChangedTarget) {
            // The two empty sizes select the routine's UI mode, and Match sets the exact fit on
            // arrival.
            StartMoving(frame->Position(), rect->Position(), frame->LocalScale(), rect->LocalScale(), SizeSeenByFrame(*frame, *rect),
                        {}, {}, &FlyingSelectionFrame::Match);
        }
        _hasChangedTarget = false;
        return;
    }
    // The world path does not clear the flag, so it keeps aiming until a UI target takes over.
    if (!_hasChangedTarget) return;
    // A world target: aim again every frame, so the frame follows it as it moves.
    const engine::Vec3 position = target->GetPosition();
    _newPosition = {position.x, position.y, 0};
    const engine::Vec3 size = target->GetSize();
    // A collider 1.5 units wide gives a frame 150 canvas units wide.
    _targetSize = engine::Vec2{size.x, size.y} * kWorldToCanvas;
    StartMoving(frame->Position(), _newPosition, {}, {}, {}, frame->SizeDelta(), _targetSize, nullptr);
}

void FlyingSelectionFrame::StartMoving(engine::Vec3 from, engine::Vec3 to, engine::Vec3 startScale, engine::Vec3 endScale,
                                       engine::Vec2 endRect, engine::Vec2 startSize, engine::Vec2 endSize,
                                       Callback callback) {
    // Two routines running at once would both write the frame's position and size.
    StopRoutine(_moveRoutine);
    _moveRoutine = StartRoutine(MoveToRectRoutine(from, to, startScale, endScale, endRect, startSize, endSize, callback));
}

engine::Routine FlyingSelectionFrame::MoveToRectRoutine(engine::Vec3 from, engine::Vec3 to, engine::Vec3 startScale,
                                                        engine::Vec3 endScale, engine::Vec2 endRect,
                                                        engine::Vec2 startSize, engine::Vec2 endSize,
                                                        Callback callback) {
    // Real time: the frame flies while the game clock stands still.
    const engine::Time& time = GetWorld().GetTime();
    const double startTime = time.RealTime();
    // A distance of 30 takes 30 / 60 = 0.5 seconds. A distance of zero gives duration 0, which
    // skips the loop and with it the division by the duration.
    const double duration = engine::Vec2::Distance(from.xy(), to.xy()) / kSpeed;
    const bool uiMode = startSize == engine::Vec2{} && endSize == engine::Vec2{};
    engine::RectTransform* frame = frameTransform.Get();
    if (!frame) co_return;
    const engine::Vec2 startRect = frame->Size();
    while (time.RealTime() < startTime + duration) {
        // Fetched again after each wait, since the transform may have gone in the meantime.
        frame = frameTransform.Get();
        if (!frame) co_return;
        const float t = engine::Clamp01(static_cast<float>((time.RealTime() - startTime) / duration));
        frame->SetPosition(engine::Vec3::Lerp(from, to, t));
        if (uiMode) {
            frame->SetLocalScale(engine::Vec3::Lerp(startScale, endScale, t));
            frame->SetSizeWithCurrentAnchors(0, engine::Lerp(startRect.x, endRect.x, t));
            frame->SetSizeWithCurrentAnchors(1, engine::Lerp(startRect.y, endRect.y, t));
        } else {
            frame->SetSizeDelta(engine::Vec2::Lerp(startSize, endSize, t));
        }
        co_await engine::NextFrame{};
    }
    frame = frameTransform.Get();
    if (!frame) co_return;
    // The loop ends without a step at exactly t = 1, so the end position is set here.
    frame->SetPosition(to);
    // In UI mode endSize is zero; the callback, Match, sets the real size right after, before the
    // routine gives up control.
    frame->SetSizeDelta(endSize);
    if (callback) (this->*callback)();
}

}  // namespace Root
