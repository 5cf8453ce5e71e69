/*
 * Moves one object along an arched path in canvas space and removes it after arrival. Fly or
 * FlyWithSpeed stores the ends and the callback, then PlayFlyAnimation, called directly or by an
 * animation event, starts the move, pulse, fade and landing routine together. The end of the move
 * calls TargetReached, which runs the callback and leaves the destruction to a routine that waits
 * for the landing. The flags flying_, targetReached and landing_ keep a flight from starting twice
 * or being torn down early. Movement and landing ignore the time scale, while the sprite cycle
 * uses game time.
 */
#include "ui/ROOT_FlyingObject.h"

#include <algorithm>
#include <limits>

#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "ui/ROOT_CurrencyCanvas.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void ROOT_FlyingObject::Awake() {
    // The appear animation starts the flight by name.
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    receivers.Add(this, "OnAppearAnimationFinish", [this](const engine::AnimationEvent&) { OnAppearAnimationFinish(); });
    receivers.Add(this, "FlyWithSpecificTime",
                  [this](const engine::AnimationEvent& e) { FlyWithSpecificTime(e.floatParameter); });
    if (engine::Image* image = _image.Get()) {
        imageRect_ = image->gameObject()->GetRectTransform();
        // Hidden until SetSprites gets a non-empty first sprite, Fly enables it, or the cycle in
        // Update reaches a sprite to show.
        image->SetEnabled(false);
    }
}

void ROOT_FlyingObject::Update() {
    engine::Image* image = _image.Get();
    // The empty check also protects the division and the modulo below.
    if (sprites.empty() || targetReached || !image) return;
    timeForChangeSprite -= GetWorld().GetTime().DeltaTime();
    if (timeForChangeSprite > 0) return;
    // The countdown restarts in full, so at most one sprite changes per frame and any overshoot is
    // dropped. With itemLoopTime 5 and four sprites each one stays 1.25 s.
    timeForChangeSprite = itemLoopTime / static_cast<float>(sprites.size());
    spriteIndex = (spriteIndex + 1) % static_cast<int>(sprites.size());
    const engine::Sprite& sprite = sprites[static_cast<size_t>(spriteIndex)];
    image->sprite = sprite;
    if (!sprite.Empty() && scaleImage) image->SetNativeSize();
    // An empty sprite in the list hides the image for its turn, and the next real one shows it
    // again.
    image->SetEnabled(!sprite.Empty());
}

void ROOT_FlyingObject::SetSprites(const std::vector<engine::Sprite>& images, bool scaleToSprite,
                                   engine::Vec2 imageSizeDelta) {
    scaleImage = scaleToSprite;
    // An empty list keeps the sprites already there; only the scaling flag, index and countdown
    // are renewed.
    if (!images.empty()) {
        sprites = images;
        if (engine::Image* image = _image.Get()) {
            const engine::Sprite& first = sprites.front();
            image->sprite = first;
            if (!first.Empty()) {
                if (scaleImage) {
                    const float squared = imageSizeDelta.x * imageSizeDelta.x + imageSizeDelta.y * imageSizeDelta.y;
                    engine::RectTransform* rect = imageRect_.Get();
                    // A size delta shorter than about 0.00001 counts as not given, so the default
                    // {0, 0} means the sprite's native size. The same fallback serves when Awake
                    // has cached no rectangle.
                    if (squared >= 1e-10f && rect) rect->SetSizeDelta(imageSizeDelta);
                    else image->SetNativeSize();
                }
                image->SetEnabled(true);
            }
        }
    }
    spriteIndex = 0;
    timeForChangeSprite = sprites.empty() ? 0 : itemLoopTime / static_cast<float>(sprites.size());
}

void ROOT_FlyingObject::SetParams(FadeType fadeType, bool pulse, engine::Vec3 to) {
    fade = fadeType;
    scale = pulse;
    _to = to;
}

void ROOT_FlyingObject::SetFlight(engine::Vec3 from, engine::Vec3 to, std::function<void()> callback, bool peakInX,
                                  FlyingAnimationType flyingAnimationType) {
    _callback = std::move(callback);
    _beginPos = {from.x, from.y, 0};
    _endPos = {to.x, to.y, 0};
    _flyingAnimationType = flyingAnimationType;
    _peakInX = peakInX;
}

void ROOT_FlyingObject::Fly(engine::Vec3 from, engine::Vec3 to, std::function<void()> callback, bool peakInX,
                            FlyingAnimationType flyingAnimationType) {
    SetFlight(from, to, std::move(callback), peakInX, flyingAnimationType);
    // A star with an animator appears first; its appear animation calls OnAppearAnimationFinish.
    if (animator.Get() && flyingObjectType == FlyingObjectType::Star) return;
    if (engine::Image* image = _image.Get()) image->SetEnabled(true);
    OnAppearAnimationFinish();
}

void ROOT_FlyingObject::FlyWithSpeed(engine::Vec3 from, engine::Vec3 to, float flightTime,
                                     std::function<void()> callback, bool peakInX,
                                     FlyingAnimationType flyingAnimationType) {
    // flightTime is a duration in seconds, not a speed. Unlike Fly, this does not wait for a
    // star's appear animation; if that animation reports its end later, the guard in
    // PlayFlyAnimation ignores it.
    SetFlight(from, to, std::move(callback), peakInX, flyingAnimationType);
    PlayFlyAnimation(flightTime);
}

void ROOT_FlyingObject::OnAppearAnimationFinish() { PlayFlyAnimation(flyingTime); }

// The time comes from the animation event's float parameter. The ends must have been stored by
// SetFlight before the event fires.
void ROOT_FlyingObject::FlyWithSpecificTime(float time) { PlayFlyAnimation(time); }

// Uses the largest pulse scale, so the picture is measured at its biggest: a height of 80 with
// itemMaxScale 1.2 gives 80 / 2 * 1.2 = 48. Without a rectangle it is 0.
float ROOT_FlyingObject::HalfSize(bool peakInX) const {
    const engine::RectTransform* rect = imageRect_.Get();
    if (!rect) return 0;
    const engine::Vec2 size = rect->Size();
    return (peakInX ? size.x : size.y) / 2 * (scale ? itemMaxScale : 1);
}

// Measured on the UI manager's flyingCanvas, whichever canvas the object flies on. Infinity when
// that canvas is missing means CalculatePath never lowers the peak.
float ROOT_FlyingObject::CanvasEdge(bool peakInX) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ROOT_FlyingCanvas* canvas = ui ? ui->flyingCanvas.Get() : nullptr;
    const engine::RectTransform* rect = canvas ? canvas->Rect() : nullptr;
    if (!rect) return std::numeric_limits<float>::infinity();
    const engine::Rect r = rect->GetRect();
    return peakInX ? r.xMax() : r.yMax();
}

// The peak lies peakOffset beyond the farther end, pulled back when the picture would touch the
// edge. From (0, 0) to (200, 100) with offset 100 and half size 20, the peak is at y = 200 and the
// path runs (0, 0), (50, 150), (100, 200), (150, 175), (200, 100). An edge at 210 is below 200 +
// 20, so the peak drops to 190. With peakInX the axes swap roles.
std::array<engine::Vec3, 5> ROOT_FlyingObject::CalculatePath(engine::Vec3 s, engine::Vec3 e, bool peakInX,
                                                             float peakOffset, float halfSize, float edge) {
    if (peakInX) {
        float peakX = std::max(s.x, e.x) + peakOffset;
        if (edge <= peakX + halfSize) peakX = edge - halfSize;
        return {s,
                engine::Vec3{s.x + 0.75f * (peakX - s.x), s.y + 0.25f * (e.y - s.y), 0},
                engine::Vec3{peakX, s.y + 0.5f * (e.y - s.y), 0},
                engine::Vec3{e.x + 0.75f * (peakX - e.x), s.y + 0.75f * (e.y - s.y), 0},
                e};
    }
    float peakY = std::max(s.y, e.y) + peakOffset;
    if (edge <= peakY + halfSize) peakY = edge - halfSize;
    return {s,
            engine::Vec3{s.x + 0.25f * (e.x - s.x), s.y + 0.75f * (peakY - s.y), 0},
            engine::Vec3{s.x + 0.5f * (e.x - s.x), peakY, 0},
            engine::Vec3{s.x + 0.75f * (e.x - s.x), e.y + 0.75f * (peakY - e.y), 0},
            e};
}

void ROOT_FlyingObject::PlayFlyAnimation(float time) {
    // The appear animation and a caller may both start the flight; the first one counts.
    if (flying_ || targetReached) return;
    flying_ = true;
    // HalfSize reads scale and itemMaxScale, so SetParams and the type's parameters must be set by
    // now.
    path = CalculatePath(_beginPos, _endPos, _peakInX, peakOffset, HalfSize(_peakInX), CanvasEdge(_peakInX));
    _newFlyingTime = time;
    engine::GameObject* self = gameObject();
    // The points are canvas-local, hence islocal. Ignoring the time scale keeps the move in step
    // with the landing stopwatch, which reads real time.
    engine::Tween::MoveTo(self, {{"path", std::vector<engine::Vec3>(path.begin(), path.end())},
                                 {"movetopath", false},
                                 {"islocal", true},
                                 {"time", time},
                                 {"easetype", engine::Ease::Linear},
                                 {"ignoretimescale", true},
                                 {"oncomplete", std::function<void()>([this] { TargetReached(); })}});
    engine::Image* image = _image.Get();
    if (image) {
        engine::GameObject* picture = image->gameObject();
        if (scale) {
            // The pulse grows from nothing to itemMaxScale in half the flight and shrinks back in
            // the other half: for 1 s and a scale of 2 it peaks at 0.5 s. It acts on the image's
            // object, apart from the move on this one.
            picture->GetTransform().SetLocalScale({0, 0, 1});
            engine::Tween::ScaleTo(picture, {{"scale", engine::Vec3{itemMaxScale, itemMaxScale, 1}},
                                             {"time", time / 2},
                                             {"easetype", engine::Ease::Linear},
                                             {"looptype", engine::TweenLoop::PingPong},
                                             {"ignoretimescale", true}});
        } else {
            picture->GetTransform().SetLocalScale({1, 1, 1});
        }
    }
    const std::function<void(float)> alpha = [this](float a) { ChangeAlpha(a); };
    // fadeTime is a share of the flight. With 0.1 and a 10 s flight, a fade-in fills the first
    // second, and a fade-out waits 9 s and ends on arrival.
    switch (fade) {
        case FadeType::FadeIn:
            ChangeAlpha(0);
            engine::Tween::ValueTo(self, {{"from", 0.0f}, {"to", 1.0f}, {"time", fadeTime * time},
                                          {"easetype", engine::Ease::Linear}, {"ignoretimescale", true},
                                          {"onupdate", alpha}});
            break;
        case FadeType::FadeOut:
            ChangeAlpha(1);
            engine::Tween::ValueTo(self, {{"from", 1.0f}, {"to", 0.0f}, {"time", fadeTime * time},
                                          {"delay", (1 - fadeTime) * time}, {"easetype", engine::Ease::Linear},
                                          {"ignoretimescale", true}, {"onupdate", alpha}});
            break;
        case FadeType::None:
            ChangeAlpha(1);
            break;
    }
    StartRoutine(AnimateFlyingObject());
}

// Once the landing has ended this returns the stored final value, not a running one.
float ROOT_FlyingObject::WatchElapsed() const {
    if (!watchRunning_) return watchElapsed_;
    return static_cast<float>(GetWorld().GetTime().RealTime() - watchStart_);
}

void ROOT_FlyingObject::PlayState(const char* state) {
    if (engine::Animator* a = animator.Get()) a->Play(state);
}

engine::Routine ROOT_FlyingObject::AnimateFlyingObject() {
    // Stays true across all the waits below, which is what holds back DestroyAfterLanding.
    landing_ = true;
    watchStart_ = GetWorld().GetTime().RealTime();
    watchRunning_ = true;
    switch (_flyingAnimationType) {
        case FlyingAnimationType::PURCHASE: {
            ROOT_UIManager* ui = Reach<ROOT_UIManager>();
            ROOT_CurrencyCanvas* counter = ui ? ui->currencyCanvas.Get() : nullptr;
            // The stored world target decides whether this purchase lands on the premium counter;
            // any other target, or a missing counter, is reported as None.
            const bool premium = counter && counter->_premiumCurrencyObject.Get() &&
                                 engine::Vec3::Distance(_to, counter->GetPremiumCurrencyObjectPosition()) <=
                                     kSameTargetDistance;
            const PriceCurrency currency = premium ? PriceCurrency::Premium : PriceCurrency::None;
            engine::Vec3 position = GetTransform().Position();
            position.z = -1;
            GetTransform().SetPosition(position);
            // The states follow fractions of the actual flight time: for a 2 s flight, Grow plays
            // at 1 s, Shrink at 1.9 s and Hide at 2 s.
            co_await engine::WaitUntil([this] { return WatchElapsed() >= 0.5f * _newFlyingTime; });
            PlayState("Grow");
            co_await engine::WaitUntil([this] { return WatchElapsed() >= 0.95f * _newFlyingTime; });
            PlayState("Shrink");
            co_await engine::WaitUntil([this] { return WatchElapsed() >= _newFlyingTime; });
            PlayState("Hide");
            // Looked up again because the raw pointers taken before the waits may no longer be
            // valid several frames later.
            ui = Reach<ROOT_UIManager>();
            if ((counter = ui ? ui->currencyCanvas.Get() : nullptr)) counter->AnimateFlyingObjects(currency);
            break;
        }
        case FlyingAnimationType::RESTOCKER:
            co_await engine::WaitUntil([this] { return WatchElapsed() >= 0.8f * _newFlyingTime; });
            PlayState("LevelButtunUnlockerIndicatorControllerLanding");
            break;
        // The other kinds have no landing states, so the routine finishes without waiting.
        default:
            break;
    }
    // Read while the watch still runs; after the flag is cleared WatchElapsed would hand back the
    // old stored value.
    watchElapsed_ = WatchElapsed();
    watchRunning_ = false;
    landing_ = false;
}

void ROOT_FlyingObject::TargetReached() {
    if (targetReached) return;
    // Set before the callback, so a repeated arrival does nothing. It also stops the sprite cycle
    // and blocks a new flight on this object.
    targetReached = true;
    flying_ = false;
    if (_callback) {
        // The local copy keeps the function alive while it runs, even if the callback replaces
        // _callback.
        const std::function<void()> callback = _callback;
        callback();
    }
    StartRoutine(DestroyAfterLanding());
}

engine::Routine ROOT_FlyingObject::DestroyAfterLanding() {
    // The object outlives the arrival by at least a frame, even when no landing is pending.
    co_await engine::NextFrame{};
    // The landing's last step falls on the arrival; it ends before the object goes.
    co_await engine::WaitWhile([this] { return landing_; });
    GetWorld().Destroy(gameObject());
}

void ROOT_FlyingObject::ChangeAlpha(float alpha) {
    if (engine::Image* image = _image.Get()) image->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace Root
