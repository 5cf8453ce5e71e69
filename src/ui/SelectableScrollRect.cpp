#include "ui/SelectableScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "ui/InputEnums.h"

namespace Root {

namespace {

// +1 when the direction raises the bar's value, -1 when it lowers it, 0 when it is off the bar's axis.
int ScrollSign(engine::SliderDirection bar, AxisDirection direction) {
    using D = engine::SliderDirection;
    switch (bar) {
        case D::LeftToRight: return direction == AxisDirection::E ? 1 : direction == AxisDirection::W ? -1 : 0;
        case D::RightToLeft: return direction == AxisDirection::W ? 1 : direction == AxisDirection::E ? -1 : 0;
        case D::BottomToTop: return direction == AxisDirection::N ? 1 : direction == AxisDirection::S ? -1 : 0;
        case D::TopToBottom: return direction == AxisDirection::S ? 1 : direction == AxisDirection::N ? -1 : 0;
    }
    return 0;
}

}  // namespace

void SelectableScrollRect::Awake() {
    SelectableObject::Awake();
    _scrollRect.Reset(GetComponent<engine::Scrollbar>());
}

bool SelectableScrollRect::TryHandleButtonEvent(ActionButtonType, ActionButtonEventType) { return false; }

bool SelectableScrollRect::TryHandleDirection(AxisDirection direction, AxisDirection, ActionButtonEventType) {
    engine::Scrollbar* bar = _scrollRect.Get();
    if (!bar) return false;
    const int sign = ScrollSign(bar->direction, direction);
    if (sign == 0) return false;
    // Every frame the stick is held, in real time so it scrolls while the game is paused.
    const float amount = GetWorld().GetTime().UnscaledDeltaTime() * _scrollSpeed;
    bar->SetValue(bar->value + static_cast<float>(sign) * amount);
    return true;
}

}  // namespace Root
