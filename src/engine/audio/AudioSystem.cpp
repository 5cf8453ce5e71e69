#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
    // The input phase opens the frame, so a clip started during a frame is at 0 until the next.
    system_ = world.AddSystem(FramePhase::Input, [this] { Step(); });
}

AudioSystem::~AudioSystem() { world_.RemoveSystem(system_); }

AudioSystem& AudioSystem::Of(World& world) { return world.Module<AudioSystem>(); }

float AudioSystem::MasterVolume(AudioGroup group) const { return master_[group == AudioGroup::Music ? 1 : 0]; }

void AudioSystem::SetMasterVolume(AudioGroup group, float volume) {
    master_[group == AudioGroup::Music ? 1 : 0] = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) { std::erase(sources_, source); }

void AudioSystem::Step() {
    const Time& time = world_.GetTime();
    for (AudioSource* s : sources_) s->Advance(time, MasterVolume(s->group));
}

}  // namespace engine
