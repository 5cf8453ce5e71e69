/*
 * Plays one main voice for the set clip and a list of overlapping one-shots that follow the same
 * volume, pause and time scale. Enabling adds the source to its world's AudioSystem; disabling
 * stops the voices and removes it. Advance hands the current loop and volume to the voices before
 * moving them on, so a changed field takes effect at the next call.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// Volume is limited to 0..1 before the master applies: volume 1.5 with a master of 0.5 gives 0.5.
float AudioSource::Gain(float masterVolume) const { return std::clamp(volume, 0.0f, 1.0f) * masterVolume; }

float AudioSource::Gain() const { return Gain(AudioSystem::Of(GetWorld()).MasterVolume(group)); }

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    main_.Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    paused_ = false;
    main_.Start(clip_, loop, Gain());
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || clip->Empty()) return;
    // The scale has a floor of 0 but no upper limit: volume 0.5, master 1 and scale 2 start the
    // voice at gain 1.
    OneShot shot{AudioVoice(), std::max(volumeScale, 0.0f)};
    shot.voice.Start(std::move(clip), false, Gain() * shot.scale);
    // A shot fired while the source is paused waits with the others for UnPause.
    shot.voice.SetPaused(paused_);
    if (shot.voice.Active()) oneShots_.push_back(std::move(shot));
}

void AudioSource::Stop() {
    main_.Stop();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    main_.SetPaused(true);
    for (auto& s : oneShots_) s.voice.SetPaused(true);
}

void AudioSource::UnPause() {
    paused_ = false;
    main_.SetPaused(false);
    for (auto& s : oneShots_) s.voice.SetPaused(false);
}

void AudioSource::Advance(const engine::Time& time, float masterVolume) {
    const double dt = ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
    // A time scale of 0 holds the voices, unless the source ignores time scale.
    const bool held = !ignoreTimeScale && time.TimeScale() == 0;
    const float gain = Gain(masterVolume);
    main_.SetLoop(loop);
    main_.SetHeld(held);
    main_.SetGain(gain);
    main_.Advance(dt);
    for (auto& s : oneShots_) {
        s.voice.SetHeld(held);
        s.voice.SetGain(gain * s.scale);
        s.voice.Advance(dt);
    }
    // Done after the loop, so a shot that ended in this step is dropped at once.
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.voice.Active(); });
}

void AudioSource::OnEnable() {
    AudioSystem::Of(GetWorld()).Add(this);
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Looked up without creating it: when the world has no AudioSystem, there is nothing to leave.
    if (auto* sys = GetWorld().FindModule<AudioSystem>()) sys->Remove(this);
}

void AudioSource::OnDestroy() {
    if (auto* sys = GetWorld().FindModule<AudioSystem>()) sys->Remove(this);
}

void RegisterAudioComponents() {
    // The clip is stored as its path. No clip reads as an empty string, which AudioClip::Load
    // turns back into null.
    ComponentRegistry::Global()
        .Register<AudioSource>("AudioSource")
        .Property<std::string>(
            "clip", [](const AudioSource& s) { return s.Clip() ? s.Clip()->Path() : std::string(); },
            [](AudioSource& s, std::string path) { s.SetClip(AudioClip::Load(path)); })
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreTimeScale", &AudioSource::ignoreTimeScale)
        .Field("group", &AudioSource::group);
}

}  // namespace engine
