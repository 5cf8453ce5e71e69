/*
 * Stores the starting rotation wrapped into 0 to 360: -450 becomes -90, then 270.
 */
#include "minigames/RotateEncreaser.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Root {

void RotateEncreaser::Start() {
    float angle = std::fmod(GetTransform().Rotation(), 360.0f);
    if (angle < 0) angle += 360;
    RotationTolerance = angle;
}

}  // namespace Root
