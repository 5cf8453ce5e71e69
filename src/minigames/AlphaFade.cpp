/*
 * Fades a value over real time, handing each step to a callback.
 */
#include "minigames/AlphaFade.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Root {

engine::Routine FadeAlphaRealTime(engine::World& world, std::function<void(float)> write, float from, float to,
                                  float seconds) {
    const double start = world.GetTime().RealTime();
    while (true) {
        // Waits first, so nothing is written in the starting frame.
        co_await engine::NextFrame{};
        const double elapsed = world.GetTime().RealTime() - start;
        // A zero or negative duration leaves here before the division.
        if (seconds <= 0 || elapsed >= seconds) break;
        const float t = std::clamp(static_cast<float>(elapsed / seconds), 0.0f, 1.0f);
        write(from + (to - from) * t);
    }
    write(to);
}

}  // namespace Root
