/*
 * Keeps a list of looping tracks, each with its own voice and a linear fade, and drives them from
 * one input-phase callback on unscaled time. Play, CrossFade and Stop only set up voices and fade
 * targets; Step then moves the levels, sets the gains and removes the tracks that are done. The
 * current track's name is kept apart from the list, since tracks that are fading out stay in it.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

MusicPlayer::MusicPlayer(World& world) : world_(world) {
    system_ = world.AddSystem(FramePhase::Input, [this] { Step(); });
}

MusicPlayer::~MusicPlayer() { world_.RemoveSystem(system_); }

MusicPlayer& MusicPlayer::Of(World& world) { return world.Module<MusicPlayer>(); }

MusicPlayer::Track* MusicPlayer::Find(std::string_view track) {
    for (auto& t : tracks_)
        if (t.name == track) return &t;
    return nullptr;
}

const MusicPlayer::Track* MusicPlayer::Find(std::string_view track) const {
    return const_cast<MusicPlayer*>(this)->Find(track);
}

float MusicPlayer::OutputGain(const Track& t) const {
    return t.level * volume_ * AudioSystem::Of(world_).MasterVolume(AudioGroup::Music);
}

void MusicPlayer::Play(std::string_view track) {
    // track may view a name held here (CurrentTrack()): copy it before the tracks go.
    std::string name(track);
    // Destroying the tracks stops their voices, so a clip that fails to load below leaves silence
    // and no current track.
    tracks_.clear();
    current_.clear();
    AudioClipPtr clip = AudioClip::Load(name);
    if (!clip || clip->Empty()) return;
    Track& t = tracks_.emplace_back();
    t.name = std::move(name);
    t.level = t.from = t.to = 1;
    t.voice.Start(std::move(clip), true, OutputGain(t));
    current_ = t.name;
}

void MusicPlayer::FadeTo(Track& t, float to, float seconds) {
    // A fade starts from the level reached so far, so turning one around makes no jump: from 0.4
    // to 1 over 2 s, the level is 0.7 after 1 s.
    t.from = t.level;
    t.to = to;
    t.elapsed = 0;
    t.duration = seconds;
}

void MusicPlayer::CrossFade(std::string_view track, float seconds) {
    if (seconds <= 0) return Play(track);
    // track may view a name held here (CurrentTrack()), which changes below.
    std::string name(track);
    for (auto& t : tracks_)
        if (t.name != name) FadeTo(t, 0, seconds);
    current_.clear();
    // Find points into tracks_, so the result is used up before emplace_back can move the
    // elements.
    if (Track* playing = Find(name)) {
        FadeTo(*playing, 1, seconds);
        current_ = playing->name;
        return;
    }
    AudioClipPtr clip = AudioClip::Load(name);
    if (!clip || clip->Empty()) return;  // fades to silence
    Track& t = tracks_.emplace_back();
    t.name = std::move(name);
    // Starts at gain 0 because the level is still 0; Step raises both as the fade runs.
    t.voice.Start(std::move(clip), true, 0);
    FadeTo(t, 1, seconds);
    current_ = t.name;
}

void MusicPlayer::Stop(float fadeOutSeconds) {
    current_.clear();
    if (fadeOutSeconds <= 0) {
        tracks_.clear();
        return;
    }
    for (auto& t : tracks_) FadeTo(t, 0, fadeOutSeconds);
}

void MusicPlayer::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

bool MusicPlayer::IsFading() const {
    return std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.duration > 0; });
}

float MusicPlayer::TrackLevel(std::string_view track) const {
    const Track* t = Find(track);
    return t ? t->level : 0.0f;
}

void MusicPlayer::Step() {
    const double dt = world_.GetTime().UnscaledDeltaTime();
    for (auto& t : tracks_) {
        if (t.duration > 0) {
            t.elapsed += dt;
            const double f = std::min(1.0, t.elapsed / t.duration);
            t.level = static_cast<float>(t.from + (t.to - t.from) * f);
            if (f >= 1) {
                // Lands on the exact target, so that a finished fade-out passes the level test
                // below.
                t.level = t.to;
                t.duration = 0;
            }
        }
        t.voice.SetGain(OutputGain(t));
        t.voice.Advance(dt);
    }
    // A track that is fading in may still be at level 0, but its duration is above 0, so it stays.
    std::erase_if(tracks_, [](const Track& t) { return !t.voice.Active() || (t.duration == 0 && t.level <= 0); });
}

}  // namespace engine
