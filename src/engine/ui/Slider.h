#pragma once
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue shown by a fill rectangle and a handle, both
// anchored within their parents; pressing or dragging in the handle's (or fill's) parent sets it.
class Slider : public Selectable, public DragHandler, public BeginDragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    SliderDirection direction = SliderDirection::LeftToRight;
    Weak<RectTransform> fillRect;
    Weak<RectTransform> handleRect;
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, n)); }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;
    void OnFieldsLoaded() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    Vec2 offset_{};
};

// A handle of `size` (fraction of the track) at `value` (0..1) along its parent.
class Scrollbar : public Selectable, public DragHandler, public BeginDragHandler {
public:
    Weak<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;  // 0: continuous
    Event<float> onValueChanged;

    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void SetSize(float s);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;
    void OnFieldsLoaded() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    Vec2 offset_{};
};

}  // namespace engine
