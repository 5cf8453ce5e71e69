#pragma once
#include "engine/core/Weak.h"

namespace engine {
class RectTransform;
}

namespace Root {

// One player's controller hint markers, one per face button and one for "any button".
// The UI manager holds a set per player; selectables show and tint them.
struct ControllerHintSet {
    engine::Weak<engine::RectTransform> controllerHintUp;
    engine::Weak<engine::RectTransform> controllerHintDown;
    engine::Weak<engine::RectTransform> controllerHintRight;
    engine::Weak<engine::RectTransform> controllerHintLeft;
    engine::Weak<engine::RectTransform> controllerHintAny;
};

}  // namespace Root
