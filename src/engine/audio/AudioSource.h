#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class Time;

// Plays a clip on its object, plus any number of one-shots over it. Time runs on the world's
// game time, or real time with ignoreTimeScale, with or without an audio device. A disabled
// source is silent: disabling stops it, enabling plays again when playOnAwake is set.
class AudioSource : public Component {
public:
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = true;
    bool ignoreTimeScale = false;  // keeps sounding while the game is paused
    AudioGroup group = AudioGroup::Sound;

    const AudioClipPtr& Clip() const { return clip_; }
    // A different clip stops the one playing.
    void SetClip(AudioClipPtr clip);

    // The clip from its start.
    void Play();
    // The clip once, over whatever plays, at volume * volumeScale; Stop ends it too.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // The clip plays (not paused, not ended); one-shots do not count.
    bool IsPlaying() const { return main_.Active() && !main_.Paused(); }
    bool IsPaused() const { return main_.Paused(); }
    // Seconds into the clip; kept while paused, 0 when stopped.
    double PlaybackTime() const { return main_.Time(); }
    // One-shots still sounding.
    size_t OneShotCount() const { return oneShots_.size(); }

    // Moves the playheads by this frame's time; run by AudioSystem.
    void Advance(const engine::Time& time, float masterVolume);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Gain(float masterVolume) const;
    float Gain() const;

    AudioClipPtr clip_;
    AudioVoice main_;
    struct OneShot {
        AudioVoice voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
    friend class AudioSystem;
    int systemSlot_ = -1;  // place in the audio system's list, -1 while not in it
};

// Registers AudioSource for scenes and templates.
void RegisterAudioComponents();

}  // namespace engine
