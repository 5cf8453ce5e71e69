#pragma once
#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class World;
}

namespace Root {

// Writes an alpha from `from` to `to` over `seconds` of real time, linearly, one step a
// frame; the last frame writes `to` exactly.
engine::Routine FadeAlphaRealTime(engine::World& world, std::function<void(float)> write, float from, float to,
                                  float seconds);

}  // namespace Root
