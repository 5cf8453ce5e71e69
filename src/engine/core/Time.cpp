#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(0.0f, unscaledDelta);
    realTime_ += unscaledDelta;
    unscaledDeltaTime_ = std::min(unscaledDelta, maximumDeltaTime_);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    gameTime_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    ++frameCount_;
}

int Time::ConsumeFixedSteps() {
    // Tolerance keeps 0.02 s frames from drifting into an extra or missing step.
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= fixedDeltaTime_ && fixedDeltaTime_ > 0) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    return steps;
}

void Time::Reset() { *this = Time(); }

}  // namespace engine
