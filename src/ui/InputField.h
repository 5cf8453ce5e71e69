#pragma once
#include "engine/ui/InputField.h"

namespace Root {

// The game's text field: while it has focus the input manager knows it, so shortcuts stay quiet.
class InputField : public engine::InputField {
public:
    void OnSelect(engine::BaseEventData& e) override;
};

}  // namespace Root
