#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Root {

// An object a story script switches by its name (the level launcher registers them).
class Togglable : public engine::Component {
public:
    // Back to the initial state.
    virtual void Init() = 0;
    // An empty state flips; a state text picks the state.
    virtual void Toggle(const std::string& state) = 0;
};

}  // namespace Root
