/*
 * Plays one clip on a mixer channel while keeping its own playhead, so Advance decides when the
 * clip ends. Start takes a channel when a device opens and Stop gives it back; the mixer calls sit
 * behind HasChannel, so the playhead also moves without one. Pausing by the user and holding by a
 * stopped clock are separate flags that ApplyPause merges.
 */
#include "engine/audio/AudioVoice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioDevice.h"

namespace engine {

AudioVoice::~AudioVoice() { Stop(); }

AudioVoice::AudioVoice(AudioVoice&& other) noexcept { *this = std::move(other); }

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    if (this == &other) return *this;
    Stop();
    clip_ = std::move(other.clip_);
    time_ = other.time_;
    gain_ = other.gain_;
    active_ = other.active_;
    paused_ = other.paused_;
    held_ = other.held_;
    loop_ = other.loop_;
    // Taking the number out of other keeps its destructor from releasing the channel that this
    // voice now owns.
    channel_ = std::exchange(other.channel_, -1);
    generation_ = other.generation_;
    other.active_ = false;
    other.time_ = 0;
    return *this;
}

// A number taken from an earlier device generation no longer counts, even if the device is open
// again.
bool AudioVoice::HasChannel() const { return channel_ >= 0 && generation_ == AudioDevice::Generation() && AudioDevice::IsOpen(); }

void AudioVoice::Start(AudioClipPtr clip, bool loop, float gain) {
    Stop();
    if (!clip || clip->Empty()) return;
    clip_ = std::move(clip);
    loop_ = loop;
    gain_ = gain;
    active_ = true;
    if (AudioDevice::Open()) {
        channel_ = AudioDevice::AcquireChannel();
        generation_ = AudioDevice::Generation();
    }
    StartChannel();
    // A clip the mixer could not decode turns out empty: nothing to play.
    if (clip_->Empty()) Stop();
}

void AudioVoice::StartChannel() {
    if (!HasChannel()) return;
    Mix_Chunk* chunk = clip_->Decoded();
    if (!chunk) return;
    // A mixer channel keeps the volume last set on it, so the gain goes in before the sound
    // starts. The pause comes after, because Mix_PlayChannel starts the channel unpaused.
    SetGain(gain_);
    Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0);
    ApplyPause();
}

void AudioVoice::Stop() {
    if (HasChannel()) AudioDevice::ReleaseChannel(channel_);
    channel_ = -1;
    active_ = paused_ = false;
    time_ = 0;
}

void AudioVoice::SetPaused(bool paused) {
    if (!active_) return;
    paused_ = paused;
    ApplyPause();
}

void AudioVoice::SetHeld(bool held) {
    if (held_ == held) return;
    // Unlike paused_, this flag survives Stop and Start, so a voice started while held begins
    // silent.
    held_ = held;
    ApplyPause();
}

void AudioVoice::ApplyPause() {
    if (!HasChannel()) return;
    if (paused_ || held_)
        Mix_Pause(channel_);
    else
        Mix_Resume(channel_);
}

void AudioVoice::SetGain(float gain) {
    gain_ = std::clamp(gain, 0.0f, 1.0f);
    if (HasChannel()) Mix_Volume(channel_, static_cast<int>(std::lround(gain_ * MIX_MAX_VOLUME)));
}

void AudioVoice::Advance(double seconds) {
    if (!active_ || paused_ || seconds <= 0) return;
    const double length = clip_->Length();
    time_ += seconds;
    if (length <= 0) {
        // Unknown length (undecoded, no device): a loop goes on, a single pass cannot be timed.
        if (!loop_) Stop();
        else time_ = 0;
        return;
    }
    if (time_ < length) return;
    if (!loop_) return Stop();
    // Keeps the overshoot: a 2 s clip at 1.9 s that advances by 0.25 s goes on at 0.15 s.
    time_ = std::fmod(time_, length);
    // Looping was switched on after a single pass started: the mixer has ended it.
    if (HasChannel() && !Mix_Playing(channel_)) StartChannel();
}

}  // namespace engine
