/*
 * Flips the checkbox on the same object when the right face button goes down; the state checks and
 * the press go through Toggle, which looks the component up when its weak reference is empty.
 */
#include "ui/SelectableCheckbox.h"

#include "engine/core/GameObject.h"
#include "ui/Checkbox.h"
#include "ui/InputEnums.h"

namespace Root {

Checkbox* SelectableCheckbox::Toggle() const {
    // A failed lookup is not remembered: it runs again on the next call.
    if (!_toggle) _toggle.Reset(GetComponent<Checkbox>());
    return _toggle.Get();
}

engine::Selectable* SelectableCheckbox::Selectable() const { return Toggle(); }

bool SelectableCheckbox::CheckIfActive() const {
    const Checkbox* toggle = Toggle();
    return SelectableObject::CheckIfActive() && toggle && toggle->Enabled() && toggle->IsInteractable() &&
           toggle->IsFullyVisible();
}

bool SelectableCheckbox::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    if (button != ActionButtonType::ButtonRight || eventType != ActionButtonEventType::ButtonDown) return false;
    Checkbox* toggle = Toggle();
    if (!toggle) return false;
    toggle->SetIsOn(!toggle->IsOn());
    return true;
}

}  // namespace Root
