/*
 * Counts active time down frame by frame; with 0.05 seconds and frames of 0.02 it takes three
 * counted frames.
 */
#include "mechanics/time_management/model/TM_ActiveWait.h"

#include "engine/core/World.h"

namespace TimeManagement {

engine::Routine WaitActiveSeconds(engine::World& world, float seconds, std::function<bool()> present, std::function<bool()> counts) {
    while (present() && seconds > 0) {
        if (counts()) seconds -= world.GetTime().DeltaTime();
        co_await engine::NextFrame{};
    }
}

}  // namespace TimeManagement
