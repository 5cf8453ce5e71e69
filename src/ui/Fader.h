#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
}

namespace Root {

// Loops its object's animation at a speed drawn once from [minTime, maxTime] seconds per loop.
class Fader : public engine::Component {
public:
    engine::Weak<engine::Animator> _animation;
    float minTime = 0, maxTime = 0;

    void Start() override;
    // Playback speed for one loop in `duration` seconds drawn from the range (random in
    // [0, 1] picks the point); 1 when no time is positive.
    static float SpeedFor(float minTime, float maxTime, float random01);
};

}  // namespace Root
