#pragma once
#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class World;
}  // namespace engine

namespace TimeManagement {

// Waits `seconds` of active time: a frame's time counts only while counts() holds, so paused
// or frozen time does not. Each frame is counted before the wait for the next, and the wait ends
// in the frame after the count reaches the amount (the frame whose elapsed active time does).
// It ends early, without counting, as soon as present() fails: the caller checks what it still
// has. Await it from a routine; it runs in its owner's steps.
engine::Routine WaitActiveSeconds(engine::World& world, float seconds, std::function<bool()> present, std::function<bool()> counts);

}  // namespace TimeManagement
