#include "ui/InputField.h"

#include "ui/InputManager.h"

namespace Root {

void InputField::OnSelect(engine::BaseEventData& e) {
    if (InputManager* input = InputManager::Current()) input->activeInputField.Reset(this);
    engine::InputField::OnSelect(e);
}

}  // namespace Root
