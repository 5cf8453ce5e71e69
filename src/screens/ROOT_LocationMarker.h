#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Root {

// A location on the world map.
class ROOT_LocationMarker : public engine::Component {
public:
    enum class State { Locked, Unlocked, Current, Selected, Disabled, Visited };
    static const char* StateName(State s) {
        static const char* const names[] = {"Locked", "Unlocked", "Current", "Selected", "Disabled", "Visited"};
        return names[static_cast<int>(s)];
    }
    State state = State::Locked;
    // The story locations this marker stands for.
    std::vector<std::string> locations;
};

}  // namespace Root
