#pragma once
#include <string>

#include "story/Togglable.h"

namespace Root {

// Switches its own object on and off.
class SimpleTogglable : public Togglable {
public:
    bool initState = true;

    // The object is active exactly when initState.
    void Init() override;
    // Empty: flips the object; otherwise active for any integer but 0 (unreadable counts as 0).
    // Either way the hub hears TogglableEnabled with the object.
    void Toggle(const std::string& state) override;
};

}  // namespace Root
