#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class World;

// A world's music: named tracks (clip paths under the data folder) that loop, fade in, fade
// out and cross-fade linearly. Music runs on real time, so it goes on while the game is paused
// (time scale 0), and answers to the music master volume.
class MusicPlayer {
public:
    explicit MusicPlayer(World& world);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;
    static MusicPlayer& Of(World& world);

    // Cuts whatever plays and starts the track from its beginning at full level.
    void Play(std::string_view track);
    // Fades every other track out and the named one in over the duration; a track already
    // playing keeps its place. From silence it is a fade-in; 0 seconds is Play.
    void CrossFade(std::string_view track, float seconds);
    // Fades everything out, then stops; 0 seconds stops at once.
    void Stop(float fadeOutSeconds = 0);

    // 0..1, the player's own level under the music master volume; 1 at start.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // The track playing or fading in; empty when none (or fading out to silence).
    const std::string& CurrentTrack() const { return current_; }
    bool IsPlaying() const { return !tracks_.empty(); }
    bool IsFading() const;
    // A track's fade level, 0..1 (0 when it does not play), before the volumes apply.
    float TrackLevel(std::string_view track) const;

private:
    struct Track {
        std::string name;
        AudioVoice voice;
        float level = 0, from = 0, to = 0;
        double elapsed = 0, duration = 0;
    };
    Track* Find(std::string_view track);
    const Track* Find(std::string_view track) const;
    void FadeTo(Track& t, float to, float seconds);
    void Step();
    float OutputGain(const Track& t) const;

    World& world_;
    int system_ = 0;
    float volume_ = 1;
    std::string current_;
    std::vector<Track> tracks_;
};

}  // namespace engine
