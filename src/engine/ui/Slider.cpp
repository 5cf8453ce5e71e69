/*
 * Turns a number into anchors for sliders and scrollbars, and pointer positions back into that
 * number. Writes pass through each class's Set, which limits and rounds the value, moves the
 * anchors and raises the event if the value changed and notification is wanted. A drag takes the
 * pointer into the track's local space, subtracts offset_ and divides by the usable length.
 * offset_ has to be taken first: at press for a slider, at the start of the drag for a scrollbar.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
float AxisValue(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetComponent(Vec2& v, int axis, float x) { (axis == 0 ? v.x : v.y) = x; }

RectTransform* ParentRect(RectTransform* r) {
    GameObject* p = r && r->gameObject() ? r->GetGameObject().Parent() : nullptr;
    return p ? p->GetRectTransform() : nullptr;
}
}  // namespace

// --- Slider ---

float Slider::NormalizedValue() const {
    if (Approximately(minValue, maxValue)) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::Set(float v, bool notify) {
    // Sorted so that a range given high to low still clamps. NormalizedValue copes as well: from
    // 10 to 0, a value of 7.5 is (7.5 - 10) / (0 - 10) = 0.25.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value;
    value = v;
    // Runs even when the value is unchanged: OnEnable and OnFieldsLoaded pass the value back in to
    // place the rectangles.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value, false);
}

void Slider::OnFieldsLoaded() { Set(value, false); }

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const bool rev = Reversed(direction);
    const float n = NormalizedValue();
    // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The handle gets both
    // anchors at one point, 0.25 or 0.75, so it moves along the axis without stretching.
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 amin = fill->AnchorMin(), amax = fill->AnchorMax();
        SetComponent(amin, axis, rev ? 1 - n : 0);
        SetComponent(amax, axis, rev ? 1 : n);
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 amin = handle->AnchorMin(), amax = handle->AnchorMax();
        SetComponent(amin, axis, rev ? 1 - n : n);
        SetComponent(amax, axis, rev ? 1 - n : n);
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = ParentRect(handleRect.Get());
    if (!track) track = ParentRect(fillRect.Get());
    if (!track) return;
    Vec2 local;
    if (!ScreenPointToLocalPoint(*track, e.position, local)) return;
    const int axis = AxisOf(direction);
    Rect r = track->GetRect();
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // On a track 200 wide with r.x = -100 and no offset, a pointer at -50 gives (-50 + 100) / 200
    // = 0.25, or 0.75 once reversed.
    float n = Clamp01((AxisValue(local - offset_, axis) - (axis == 0 ? r.x : r.y)) / size);
    if (Reversed(direction)) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable() || e.button != 0) return;
    e.useDragThreshold = false;
    offset_ = {};
    // Grabbing the handle keeps the grab point under the pointer; elsewhere the value jumps.
    if (RectTransform* handle = handleRect.Get(); handle && RectangleContainsScreenPoint(*handle, e.position)) {
        Vec2 local;
        RectTransform* track = ParentRect(handle);
        if (track && ScreenPointToLocalPoint(*track, e.position, local)) {
            // The handle's centre goes through world space into the track's, so that it can be
            // subtracted from local.
            Vec2 center = track->InverseTransformPoint(handle->TransformPoint(handle->GetRect().center()));
            offset_ = local - center;
        }
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable() || e.button != 0) return;
    UpdateDrag(e);
}

// --- Scrollbar ---

void Scrollbar::Set(float v, bool notify) {
    v = Clamp01(v);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. A count of 1 stays continuous, which also
    // avoids dividing by zero.
    if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value);
}

void Scrollbar::SetSize(float s) {
    size = Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    Set(value, false);
}

void Scrollbar::OnFieldsLoaded() { Set(value, false); }

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = AxisOf(direction);
    // The handle's low edge runs from 0 to 1 - size: value 0.5 and size 0.2 give 0.4 to 0.6.
    float lo = value * (1 - size), hi = lo + size;
    if (Reversed(direction)) {
        float l = 1 - hi;
        hi = 1 - lo;
        lo = l;
    }
    Vec2 amin = handle->AnchorMin(), amax = handle->AnchorMax();
    SetComponent(amin, axis, lo);
    SetComponent(amax, axis, hi);
    handle->SetAnchorMin(amin);
    handle->SetAnchorMax(amax);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    offset_ = {};
    RectTransform* handle = handleRect.Get();
    RectTransform* track = ParentRect(handle);
    Vec2 local;
    // Tests the press position, as the pointer may have left the handle by the time the drag
    // begins. Pressed elsewhere, offset_ stays zero and the handle centres on the pointer.
    if (handle && track && RectangleContainsScreenPoint(*handle, e.pressPosition) && ScreenPointToLocalPoint(*track, e.pressPosition, local))
        offset_ = local - track->InverseTransformPoint(handle->TransformPoint(handle->GetRect().center()));
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsInteractable() || e.button != 0) return;
    RectTransform* track = ParentRect(handleRect.Get());
    Vec2 local;
    if (!track || !ScreenPointToLocalPoint(*track, e.position, local)) return;
    const int axis = AxisOf(direction);
    Rect r = track->GetRect();
    float length = axis == 0 ? r.width : r.height;
    float travel = length * (1 - size);
    if (travel <= 0) return;
    // Steps from the pointer back half a handle to its low edge. Length 200, size 0.2, pointer 100
    // along: 100 - 20 = 80 of 160 travel, so 0.5.
    float lowEdge = AxisValue(local - offset_, axis) - (axis == 0 ? r.x : r.y) - length * size * 0.5f;
    float v = Clamp01(lowEdge / travel);
    SetValue(Reversed(direction) ? 1 - v : v);
}

}  // namespace engine
