#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Root {

// A scene object whose look a story script switches by the object's name. This kind's states
// are its children, one shown at a time; the derived kinds switch objects on and off.
class Togglable : public engine::Component {
public:
    int state = 0;  // the child shown

    // Back to the first state (the kind's own Reset).
    void Init() { Reset(); }
    // The named state, or the next one when the name is empty.
    virtual void Toggle(const std::string& newState);
    virtual void Reset();

protected:
    // Shows the first child and hides the others; reported when there is no child.
    void ResetChildren();
};

}  // namespace Root
