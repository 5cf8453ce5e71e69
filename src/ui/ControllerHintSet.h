#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"

namespace Root {

// One player's controller hint markers, one per face button and one for any button.
struct ControllerHintSet {
    engine::Weak<engine::RectTransform> controllerHintUp, controllerHintDown, controllerHintRight, controllerHintLeft,
        controllerHintAny;
};

}  // namespace Root
