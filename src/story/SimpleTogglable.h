#pragma once
#include <string>

#include "story/Togglable.h"

namespace Root {

// Switches its own object on and off.
class SimpleTogglable : public Togglable {
public:
    bool initState = true;

    // Empty: flips the object; otherwise on for any whole number but 0 (unreadable counts
    // as 0). Either way the hub hears TogglableEnabled with the object.
    void Toggle(const std::string& newState) override;
    // The object is on exactly when initState.
    void Reset() override;
};

}  // namespace Root
