#pragma once
#include "ui/SelectableObject.h"

namespace engine {
class Scrollbar;
}

namespace Root {

// Drives a scroll bar with the stick along the bar's direction, for as long as it is held.
class SelectableScrollRect : public SelectableObject {
public:
    // Value per second of real time.
    float _scrollSpeed = 0.1f;

    // Also takes the scroll bar on the same object.
    void Awake() override;
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override;
    bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                            ActionButtonEventType eventType) override;

    engine::Scrollbar* ScrollBar() const { return _scrollRect.Get(); }

private:
    engine::Weak<engine::Scrollbar> _scrollRect;
};

}  // namespace Root
