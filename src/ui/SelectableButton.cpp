/*
 * Lets controller input press a button: a listed action button going down, or a change to a listed
 * direction, ends in the widget's Press if the button is active. The result tells the caller
 * whether the input was used.
 */
#include "ui/SelectableButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "ui/Button.h"
#include "ui/InputEnums.h"

namespace Root {

SelectableButton::SelectableButton()
    : interactionButtons{ActionButtonType::ButtonRight, ActionButtonType::ButtonLeft, ActionButtonType::ButtonUp} {}

void SelectableButton::Awake() {
    SelectableObject::Awake();
    // A button assigned beforehand is kept.
    if (!_button) _button.Reset(GetComponent<Button>());
}

engine::Selectable* SelectableButton::Selectable() const { return _button.Get(); }

engine::GameObject* SelectableButton::GetInteractionSceneObject(ActionButtonType) { return gameObject(); }

bool SelectableButton::CheckIfActive() const {
    const Button* button = _button.Get();
    const bool interactable = button && button->Enabled() && button->IsInteractable();
    // This flag skips the base class's check as well as the visibility test.
    if (DontRequireVisibility) return interactable;
    // The button is dereferenced last because interactable is true only when it is not null.
    return SelectableObject::CheckIfActive() && interactable && button->IsFullyVisible();
}

bool SelectableButton::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    if (std::find(interactionButtons.begin(), interactionButtons.end(), button) == interactionButtons.end()) return false;
    if (eventType != ActionButtonEventType::ButtonDown || !CheckIfActive()) return false;
    FireAction();
    return true;
}

bool SelectableButton::TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                                          ActionButtonEventType) {
    if (std::find(directionButtons.begin(), directionButtons.end(), direction) == directionButtons.end()) return false;
    // A direction that is still held equals the previous one and is refused, so one push fires
    // once. The event type plays no part here.
    if (direction == previousDirection || !CheckIfActive()) return false;
    FireAction();
    return true;
}

// A click as the pointer makes it: the handlers, the hub's ButtonClick (logged) and the
// gameplay lock.
void SelectableButton::FireAction() {
    if (Button* button = _button.Get()) button->Press();
}

}  // namespace Root
