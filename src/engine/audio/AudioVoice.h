#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// One clip playing on one mixer channel. The playhead follows the time its owner hands to
// Advance, not the mixer, so runs without a device keep the same timing and stay
// deterministic; the mixer only makes it audible.
class AudioVoice {
public:
    AudioVoice() = default;
    ~AudioVoice();
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // From the clip's start; an empty or missing clip plays nothing.
    void Start(AudioClipPtr clip, bool loop, float gain);
    void Stop();
    void SetPaused(bool paused);
    // The owner's clock is stopped (time scale 0): the mixer holds too.
    void SetHeld(bool held);
    // Channel volume, 0..1.
    void SetGain(float gain);
    void SetLoop(bool loop) { loop_ = loop; }
    // Moves the playhead; a voice that does not loop ends at its clip's length.
    void Advance(double seconds);

    // Started and not yet ended or stopped; a paused voice still counts.
    bool Active() const { return active_; }
    bool Paused() const { return paused_; }
    // Seconds into the clip; 0 once stopped.
    double Time() const { return time_; }
    const AudioClipPtr& Clip() const { return clip_; }

private:
    bool HasChannel() const;
    void StartChannel();
    void ApplyPause();

    AudioClipPtr clip_;
    double time_ = 0;
    float gain_ = 1;
    bool active_ = false, paused_ = false, held_ = false, loop_ = false;
    int channel_ = -1;
    uint64_t generation_ = 0;  // of the device the channel came from
};

}  // namespace engine
