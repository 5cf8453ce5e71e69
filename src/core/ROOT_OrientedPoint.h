#pragma once
#include "engine/core/Math.h"

namespace Root {

// A point on a path and the way it faces: the rotation about z in degrees, 0 facing +y.
struct ROOT_OrientedPoint {
    engine::Vec3 Position;
    float Orientation = 0;
    ROOT_OrientedPoint() = default;
    ROOT_OrientedPoint(engine::Vec3 position, float orientation) : Position(position), Orientation(orientation) {}
};

}  // namespace Root
