/*
 * Holds a world's two master volumes and moves the playheads of its registered sources from one
 * input-phase callback. Step hands a source the volume of its group, so a change made through
 * SetMasterVolume reaches the sources at the next Step. Add and Remove keep a source's place in
 * the list in the source's own systemSlot_.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
    // The input phase opens the frame, so a clip started during a frame is at 0 until the next.
    system_ = world.AddSystem(FramePhase::Input, [this] { Step(); });
}

// The callback captures this, so it has to leave the world before the object goes.
AudioSystem::~AudioSystem() { world_.RemoveSystem(system_); }

AudioSystem& AudioSystem::Of(World& world) { return world.Module<AudioSystem>(); }

float AudioSystem::MasterVolume(AudioGroup group) const { return master_[group == AudioGroup::Music ? 1 : 0]; }

void AudioSystem::SetMasterVolume(AudioGroup group, float volume) {
    master_[group == AudioGroup::Music ? 1 : 0] = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Add(AudioSource* source) { sources_.Add(source, source->systemSlot_); }

void AudioSystem::Remove(AudioSource* source) { sources_.Remove(source->systemSlot_); }

void AudioSystem::Step() {
    const Time& time = world_.GetTime();
    sources_.Compact([](AudioSource* s) -> int& { return s->systemSlot_; });
    const auto& sources = sources_.Items();
    for (size_t i = 0; i < sources.size(); ++i)
        if (AudioSource* s = sources[i]) s->Advance(time, MasterVolume(s->group));
}

}  // namespace engine
