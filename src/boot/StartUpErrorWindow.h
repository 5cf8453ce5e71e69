#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Root {

// Least form of the error window shown when start-up cannot go on: a full-screen canvas
// with the message. The confirmation popup takes over once the UI toolkit has it.
class StartUpErrorWindow : public engine::Component {
public:
    std::string message;

    // Creates the window in the current world; the message is shown as it is.
    static StartUpErrorWindow* Show(const std::string& message);
};

}  // namespace Root
