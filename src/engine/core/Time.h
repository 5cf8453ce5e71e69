#pragma once
#include <cstdint>

namespace engine {

// Frame time. Headless runs advance by a fixed frame time, so everything is deterministic.
class Time {
public:
    float DeltaTime() const { return deltaTime_; }                 // scaled
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double GameTime() const { return gameTime_; }                  // scaled, since start
    double RealTime() const { return realTime_; }                  // unscaled, since start
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
    uint64_t FrameCount() const { return frameCount_; }
    // Longest frame that counts; a hitch longer than this is cut so game time does not leap.
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float t) { maximumDeltaTime_ = t; }

    // Called by the world at the start of each frame with the elapsed real time.
    void BeginFrame(float unscaledDelta);
    // Fixed steps owed this frame; call after BeginFrame.
    int ConsumeFixedSteps();
    void Reset();

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double gameTime_ = 0, realTime_ = 0;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double fixedAccumulator_ = 0;
    uint64_t frameCount_ = 0;
};

}  // namespace engine
