#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "story/Togglable.h"

namespace engine {
class GameObject;
}

namespace Root {

// Switches a list of other objects on and off together; its own object keeps its state.
class ObjectTogglable : public Togglable {
public:
    std::vector<engine::Weak<engine::GameObject>> objectsToToggle;

    // "1" on, any other whole number off; empty: the opposite of this object's own state;
    // unreadable or too large: off, with a warning.
    void Toggle(const std::string& newState) override;
};

}  // namespace Root
