/*
 * Selecting the field makes it the input manager's active one before the engine handles the
 * selection.
 */
#include "ui/InputField.h"

#include "core/Reach.h"
#include "ui/InputManager.h"

namespace Root {

void InputField::OnSelect(engine::BaseEventData& e) {
    if (InputManager* input = Reach<InputManager>()) input->activeInputField.Reset(this);
    engine::InputField::OnSelect(e);
}

}  // namespace Root
