#pragma once
// engine/audio: sound clips, audio sources, the mixer device and voices, and music. Needs
// core, io and scene; SDL2_mixer (silent when headless).

#include <vector>

#include "engine/core/SlotList.h"

namespace engine {

class AudioSource;
class World;

// Which master volume a sound answers to.
enum class AudioGroup { Sound = 0, Music = 1 };

// A world's audio: the master volumes, and the clock of its sources. At the start of every
// frame each enabled source's playheads move by the frame's game time (real time for sources
// that ignore the time scale).
class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    static AudioSystem& Of(World& world);

    // 0..1, multiplies every sound of the group; 1 at start.
    float MasterVolume(AudioGroup group) const;
    void SetMasterVolume(AudioGroup group, float volume);

    // Enabled sources, kept by AudioSource itself.
    void Add(AudioSource* source);
    void Remove(AudioSource* source);

private:
    void Step();

    World& world_;
    int system_ = 0;
    float master_[2] = {1, 1};
    SlotList<AudioSource> sources_;
};

}  // namespace engine
