#pragma once
#include "engine/core/Component.h"

namespace Merge {

// A diagnostic picker: names on the console the object whose collider lies under the pointer
// when the primary button goes down. The mechanic itself never drives it.
class MRG_InputManager : public engine::Component {
public:
    bool isMouseDown = false;

    void HandleMouseDown();
    void HandleMouseUp();
};

}  // namespace Merge
