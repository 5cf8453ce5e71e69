#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "boot/AudioWiring.h"
#include "content/ROOT_AudioManager.h"
#include "content/SoundConfig.h"
#include "content/UISoundMarker.h"
#include "core/CoreTestSupport.h"
#include "core/ROOT_EventManager.h"
#include "core/Services.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace tmpopups {

// What an animation clip does: calls the hook by name; false when nothing answers it.
inline bool Call(engine::GameObject& object, const std::string& hook) {
    engine::AnimationEvent event;
    event.function = hook;
    return engine::SendAnimationEvent(object, event);
}

// A world with the hub and the core audio manager; a case names the UI sounds that have a
// clip, and counts what the sound source played.
class PopupSoundFixture : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        hub_ = world_->CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
        audio_ = world_->CreateObject("Audio")->AddComponent<Root::ROOT_AudioManager>();
        Root::Provide<Root::IAudioHost>(&wiring_);
        audio_->Init();
        sounds_ = world_->CreateObject("SoundConfig")->AddComponent<Root::SoundConfig>();
    }
    void TearDown() override {
        Root::Provide<Root::IAudioHost>(nullptr);
        CoreFixture::TearDown();
    }
    // Only these markers sound.
    void Sounding(std::initializer_list<Root::UISoundMarker> markers) {
        std::vector<Root::SoundConfig::UISoundData> ui;
        for (Root::UISoundMarker marker : markers)
            ui.push_back({marker, {engine::AudioClip::Load("audio/sfx/tm_item_pick.wav")}});
        sounds_->uiConfig = ui;
        sounds_->InitFields();
        audio_->StopSound();
    }
    size_t Played() const { return audio_->sound->OneShotCount(); }
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent) {
        return world_->CreateObject(name, parent, true);
    }
    // Frames of 1/60 s of real time.
    void StepSeconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) world_->Step(1.0f / 60.0f);
    }
    double Now() const { return world_->GetTime().RealTime(); }

    Root::ROOT_EventManager* hub_ = nullptr;
    Root::AudioWiring wiring_;
    Root::ROOT_AudioManager* audio_ = nullptr;
    Root::SoundConfig* sounds_ = nullptr;
};

// A popup that writes down every trigger it sets with the real time it was set at.
struct TriggerLog {
    struct Set {
        std::string trigger;
        double at;
    };
    std::vector<Set> sets;
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Set& s : sets) names.push_back(s.trigger);
        return names;
    }
};

}  // namespace tmpopups
