/*
 * Sets an animator's playback speed once, at start, from a range of durations.
 */
#include "ui/Fader.h"

#include "engine/core/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Root {

// With times 2 and 4 and random01 0.5 the duration is 3 and the speed 1/3. Without a proper range,
// maxTime is used if positive, then minTime, then 1.
float Fader::SpeedFor(float minTime, float maxTime, float random01) {
    if (minTime > 0 && minTime < maxTime) {
        const float duration = minTime + (maxTime - minTime) * random01;
        if (duration > 0) return 1 / duration;
    }
    const float duration = maxTime > 0 ? maxTime : minTime > 0 ? minTime : 1;
    return 1 / duration;
}

void Fader::Start() {
    if (!_animation) _animation.Reset(GetComponent<engine::Animator>());
    engine::Animator* animation = _animation.Get();
    if (!animation) return;
    // A random number is taken only when there is a range to draw from.
    const bool drawn = minTime > 0 && minTime < maxTime;
    animation->speed = SpeedFor(minTime, maxTime, drawn ? engine::Random::Of(engine::World::Current()).Value() : 0);
}

}  // namespace Root
