#pragma once
#include "ui/SelectableObject.h"

namespace Root {

class Slider;

// A slider: one push along its axis moves it by one step; holding does not repeat.
class SelectableSlider : public SelectableObject {
public:
    int numberOfSteps = 6;

    // Also takes the slider on the same object.
    void Awake() override;
    engine::Selectable* Selectable() const override;
    bool CheckIfActive() const override;
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override;
    bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                            ActionButtonEventType eventType) override;

    Slider* GetSlider() const { return _slider.Get(); }
    // Unit x and y of a direction; zero for None.
    static engine::Vec2 DirectionToNormalizedAxis(AxisDirection direction);
    void ChangeValue(AxisDirection) {}

private:
    engine::Weak<Slider> _slider;
};

}  // namespace Root
