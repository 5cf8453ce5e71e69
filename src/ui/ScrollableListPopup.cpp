/*
 * Pages a list by moving its scrollbar four rows per button press. The bar reads 1 at the top and
 * 0 at the bottom, so next subtracts and previous adds. A press disables both buttons, and
 * UpdateButtons enables them again to suit the new value.
 */
#include "ui/ScrollableListPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Root {

void ScrollableListPopup::Start() {
    Popup::Start();
    if (engine::Button* next = nextButton.Get()) next->onClick.Add(this, [this] { OnNextButtonTouchEnd(); });
    if (engine::Button* prev = prevButton.Get()) prev->onClick.Add(this, [this] { OnPrevButtonTouchEnd(); });
}

namespace {
void SetInteractable(const engine::Weak<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) b->interactable = interactable;
}
}  // namespace

void ScrollableListPopup::OnNextButtonTouchEnd() {
    SetInteractable(nextButton, false);
    SetInteractable(prevButton, false);
    // With _scrollPerRow at 0.1, a press at the top goes from 1 to 0.6. While _scrollPerRow is 0
    // the value stays where it is.
    if (engine::Scrollbar* bar = scrollbar.Get()) Scroll(bar->value - kRowsPerPress * _scrollPerRow, scrollTime);
}

void ScrollableListPopup::OnPrevButtonTouchEnd() {
    SetInteractable(nextButton, false);
    SetInteractable(prevButton, false);
    if (engine::Scrollbar* bar = scrollbar.Get()) Scroll(bar->value + kRowsPerPress * _scrollPerRow, scrollTime);
}

void ScrollableListPopup::Scroll(float targetValue, float) {
    StopAllRoutines();
    ScrollTo(targetValue);
}

void ScrollableListPopup::ScrollTo(float targetValue) {
    // The interpolation runs over no time: the value is the target at once.
    if (engine::Scrollbar* bar = scrollbar.Get()) bar->SetValue(targetValue);
    // Has to follow the new value, from which the button states are derived.
    UpdateButtons();
}

void ScrollableListPopup::UpdateButtons() {
    engine::Scrollbar* bar = scrollbar.Get();
    if (!bar) return;
    // At 1 only next is enabled, at 0 only previous, and in between both are.
    SetInteractable(nextButton, bar->value > 0);
    SetInteractable(prevButton, bar->value < 1);
}

}  // namespace Root
