/*
 * Keeps the view and content boxes in the view's local space and scrolls by changing the content's
 * anchored position. UpdateBounds refreshes both boxes, and CalculateOffset reads them as they
 * stand, so bounds must be current before an offset is asked for. Dragging, scrollbars, inertia
 * and ScrollToShow work out a target position and pass it to SetContentPosition, which measures
 * again after a move. LateUpdate springs or coasts the content, samples drag velocity, then
 * updates the scrollbars and raises onValueChanged if something differs from the stored previous
 * state.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance past the edge: moves less the further it goes, never more than the view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    // The result approaches viewSize without reaching it. With a view of 100, pulling 100 past the
    // edge gives (1 - 1/1.55) * 100, about 35.5.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * s;
}

// Critically damped approach to target over roughly smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step reached or crossed the target from the side it started on; it then lands
    // exactly there with zero velocity instead of oscillating.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetGameObject().GetRectTransform();
}

void ScrollRect::OnEnable() { HookScrollbars(); }

// Ends a drag in progress, so later drag events are ignored until a new one begins, and the
// content does not coast on when enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::HookScrollbars() {
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    Subscription* subs[2] = {&hSub_, &vSub_};
    for (int axis = 0; axis < 2; ++axis) {
        // An unchanged scrollbar costs one comparison, which lets LateUpdate call this each frame
        // to pick up a newly assigned one.
        if (bars[axis] == hooked_[axis]) continue;
        if (hooked_[axis] && *subs[axis]) hooked_[axis]->onValueChanged.Remove(*subs[axis]);
        hooked_[axis] = bars[axis];
        *subs[axis] = {};
        if (bars[axis])
            *subs[axis] = bars[axis]->onValueChanged.Add(this, [this, axis](float v) {
                // Values that UpdateScrollbars writes must not come back as scroll requests, since
                // SetNormalized would move the content and clear its velocity.
                if (!updatingScrollbars_) SetNormalized(axis, v);
            });
    }
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v) return;
    Rect vr = v->GetRect();
    view_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    if (!c) {
        content_ = view_;
        return;
    }
    const BoundsKey key{vr, c->GetRect(), v->LocalToWorld(), c->LocalToWorld(), c->Pivot()};
    // Padding bytes would hold arbitrary values and make memcmp report differences between equal
    // keys; the exact size rules them out.
    static_assert(sizeof(BoundsKey) == 22 * sizeof(float), "compared as floats alone");
    if (boundsKnown_ && std::memcmp(&key, &boundsKey_, sizeof key) == 0) return;
    boundsKey_ = key;
    boundsKnown_ = true;
    // Corners are brought into the view's space, so a scaled or rotated content is measured by its
    // axis-aligned box there.
    const Transform::Matrix toView = key.viewMatrix.Inverse();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = lo * -1;
    for (Vec2 corner : c->WorldCorners()) {
        Vec2 p = toView.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view sits at its pivot's side of the view.
    Vec2 pivot = c->Pivot();
    // The box is widened to the view's size so that one resting place exists. For a view of 0..100
    // and content at 20..80, pivot 0 gives 20..120, which CalculateOffset pulls back by 20 to the
    // left edge; pivot 1 gives -20..80, pushed 20 to the right edge.
    for (int axis = 0; axis < 2; ++axis) {
        float extra = At(view_.Size(), axis) - (At(hi, axis) - At(lo, axis));
        if (extra > 0) {
            At(lo, axis) -= extra * At(pivot, axis);
            At(hi, axis) += extra * (1 - At(pivot, axis));
        }
    }
    content_ = {lo, hi};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float lo = At(content_.min, axis) + At(delta, axis), hi = At(content_.max, axis) + At(delta, axis);
        // The offset is the correction to add on top of delta. With a view of 0..100 and content
        // of 0..300, a delta of 30 would open a gap on the left, so the offset is -30.
        if (lo > At(view_.min, axis)) At(offset, axis) = At(view_.min, axis) - lo;
        else if (hi < At(view_.max, axis)) At(offset, axis) = At(view_.max, axis) - hi;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 now = c->AnchoredPosition();
    // An axis that does not scroll keeps its present coordinate, whatever the caller computed.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p == now) return;
    c->SetAnchoredPosition(p);
    UpdateBounds();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vec2 local;
    RectTransform* v = View();
    // Starting from the press position counts the pointer's travel before the drag was recognised.
    // If the conversion fails, no drag starts.
    if (!v || !ScreenPointToLocalPoint(*v, e.pressPosition, local)) return;
    pointerStart_ = local;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !content) return;
    Vec2 local;
    RectTransform* v = View();
    if (!v || !ScreenPointToLocalPoint(*v, e.position, local)) return;
    UpdateBounds();
    // Measured from the drag's start rather than added up per event, so resistance at an edge does
    // not accumulate and the content returns with the pointer.
    Vec2 pos = contentStart_ + (local - pointerStart_);
    // Edges resist or stop the drag.
    Vec2 offset = CalculateOffset(pos - content->AnchoredPosition());
    pos += offset;
    // The position is now at the edge, where Clamped leaves it. Elastic gives back part of the
    // overshoot: an offset of -100 in a view of 100 leaves the content about 35.5 past the edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view_.Size().x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view_.Size().y);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != 0) return;
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    HookScrollbars();
    const float dt = GetWorld().GetTime().UnscaledDeltaTime();
    UpdateBounds();
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes precedence over inertia on an axis that is past its edge, and works
            // even with inertia off.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                At(pos, axis) = SmoothDamp(At(pos, axis), At(pos, axis) + At(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // Raising to dt makes the decay independent of frame rate: at 0.135, a speed of
                // 1000 falls to about 367 after half a second and 135 after one.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(pos, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            UpdateBounds();
            // The destination is corrected before it is applied, so coasting does not show a gap
            // past the edge.
            pos += CalculateOffset(pos - c->AnchoredPosition());
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia && dt > 0) {
        // Uses the position stored at the end of an earlier update, so this must run before
        // prevPosition_ is refreshed below. The blend smooths jitter: a 0.02 s frame takes 20% of
        // the fresh speed, one of 0.1 s or more takes it whole.
        Vec2 fresh = (c->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    if (!hasPrev_ || !(view_ == prevView_) || !(content_ == prevContent_) || c->AnchoredPosition() != prevPosition_) {
        UpdateScrollbars();
        // The first update only records the state and sets the scrollbars, without notifying
        // listeners.
        if (hasPrev_) onValueChanged.Raise(NormalizedPosition());
        prevView_ = view_;
        prevContent_ = content_;
        prevPosition_ = c->AnchoredPosition();
        hasPrev_ = true;
    }
}

float ScrollRect::Normalized(int axis) {
    UpdateBounds();
    float contentSize = At(content_.Size(), axis), viewSize = At(view_.Size(), axis);
    // Nothing is hidden here, so the division below would be by zero or a negative size; the
    // answer is one end or the other.
    if (contentSize <= viewSize) return At(view_.min, axis) > At(content_.min, axis) ? 1.0f : 0.0f;
    // For a view of 0..100 and content of -50..250, this is 50 / 200 = 0.25.
    return (At(view_.min, axis) - At(content_.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalized(int axis, float v) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = At(content_.Size(), axis) - At(view_.Size(), axis);
    // The inverse of Normalized: with 200 hidden and v = 0.25, the content's low edge belongs 50
    // below the view's. v is not clamped, so values outside 0..1 go past an edge.
    float wantMin = At(view_.min, axis) - v * hidden;
    float delta = wantMin - At(content_.min, axis);
    if (std::fabs(delta) < 0.001f) return;
    Vec2 pos = c->AnchoredPosition();
    At(pos, axis) += delta;
    bool enabled[2] = {horizontal, vertical};
    if (!enabled[axis]) return;
    SetContentPosition(pos);
    // Clears both axes, so earlier momentum does not carry the content away from the requested
    // position.
    velocity_ = {};
}

void ScrollRect::ScrollToShow(const RectTransform& target) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return;
    UpdateBounds();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = lo * -1;
    for (Vec2 corner : target.WorldCorners()) {
        const Vec2 p = v->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Vec2 delta{};
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float viewMin = At(view_.min, axis), viewMax = At(view_.max, axis);
        // Both edges cannot fit, so one is chosen. Otherwise the nearest edge decides: in a view
        // of 0..100, a target at 120..150 moves by -50 to 70..100.
        if (At(hi, axis) - At(lo, axis) > viewMax - viewMin)
            At(delta, axis) = axis == 1 ? viewMax - At(hi, axis) : viewMin - At(lo, axis);
        else if (At(lo, axis) < viewMin)
            At(delta, axis) = viewMin - At(lo, axis);
        else if (At(hi, axis) > viewMax)
            At(delta, axis) = viewMax - At(hi, axis);
    }
    if (delta == Vec2{}) return;
    // Showing the target may ask for a move beyond the content's own edge; this takes the excess
    // back, except in Unrestricted mode, where the offset is zero.
    delta += CalculateOffset(delta);
    velocity_ = {};
    SetContentPosition(c->AnchoredPosition() + delta);
}

Vec2 ScrollRect::NormalizedPosition() { return {Normalized(0), Normalized(1)}; }
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}
float ScrollRect::HorizontalNormalizedPosition() { return Normalized(0); }
float ScrollRect::VerticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

void ScrollRect::UpdateScrollbars() {
    updatingScrollbars_ = true;
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* b = bars[axis];
        if (!b) continue;
        float contentSize = At(content_.Size(), axis);
        // The handle covers the visible share: a view of 100 over content of 400 gives 0.25.
        // Content without size fills the bar.
        b->SetSize(contentSize > 0 ? Clamp01(At(view_.Size(), axis) / contentSize) : 1);
        b->SetValue(Normalized(axis));
    }
    updatingScrollbars_ = false;
}

}  // namespace engine
