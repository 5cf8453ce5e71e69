/*
 * Turns directional input into value changes on the Slider of the same object. Awake looks the
 * widget up once and keeps a weak reference; the later calls test what that reference gives, so
 * without a slider the object counts as inactive and takes no directions. Button events are
 * declined outright, and so are directions off the slider's axis, which leaves them to the caller.
 */
#include "ui/SelectableSlider.h"

#include "engine/core/GameObject.h"
#include "ui/InputEnums.h"
#include "ui/Slider.h"

namespace Root {

void SelectableSlider::Awake() {
    SelectableObject::Awake();
    _slider.Reset(GetComponent<Slider>());
}

engine::Selectable* SelectableSlider::Selectable() const { return _slider.Get(); }

bool SelectableSlider::CheckIfActive() const {
    const Slider* slider = _slider.Get();
    return SelectableObject::CheckIfActive() && slider && slider->Enabled() && slider->IsInteractable() &&
           slider->IsFullyVisible();
}

bool SelectableSlider::TryHandleButtonEvent(ActionButtonType, ActionButtonEventType) { return false; }

bool SelectableSlider::TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                                          ActionButtonEventType) {
    Slider* slider = _slider.Get();
    // Without its widget (or with no steps to make) the slider takes nothing.
    if (!slider || numberOfSteps <= 0) return false;
    // One step per push: a held stick is taken but moves nothing.
    if (direction == previousDirection) return true;
    const bool horizontal = slider->direction == engine::SliderDirection::LeftToRight ||
                            slider->direction == engine::SliderDirection::RightToLeft;
    int sign = 0;
    // Only straight directions count: a diagonal such as NE gives 0 on either axis and is declined
    // below.
    if (horizontal) sign = direction == AxisDirection::E ? 1 : direction == AxisDirection::W ? -1 : 0;
    else sign = direction == AxisDirection::N ? 1 : direction == AxisDirection::S ? -1 : 0;
    // Off the slider's axis: navigation moves away instead.
    if (sign == 0) return false;
    // With the default 6 steps a push adds or takes away 1/6, about 0.167. The casts matter: in
    // whole numbers 1 / 6 would be 0.
    slider->SetValue(slider->value + static_cast<float>(sign) / static_cast<float>(numberOfSteps));
    return true;
}

engine::Vec2 SelectableSlider::DirectionToNormalizedAxis(AxisDirection direction) {
    // This is the cosine of 45 degrees, so diagonals have length 1 like the straight directions.
    constexpr float d = 0.70710678f;
    switch (direction) {
        case AxisDirection::N: return {0, 1};
        case AxisDirection::NE: return {d, d};
        case AxisDirection::E: return {1, 0};
        case AxisDirection::SE: return {d, -d};
        case AxisDirection::S: return {0, -1};
        case AxisDirection::SW: return {-d, -d};
        case AxisDirection::W: return {-1, 0};
        case AxisDirection::NW: return {-d, d};
        case AxisDirection::None: break;
    }
    return {};
}

}  // namespace Root
