#pragma once
#include "engine/core/Component.h"

namespace Root {

// The aim game's turning circle; its children are the holders.
class ObjectClockWiseRotator : public engine::Component {
public:
    float ToRotate = 0;  // degrees per second about z

    // Without rotateChild the holders stay upright; with it they turn the other way and
    // their cells turn with the circle.
    void OnUpdate(bool rotateChild, float deltaTime);
    void IncreaseAngle(float angle) { ToRotate += angle; }
};

}  // namespace Root
