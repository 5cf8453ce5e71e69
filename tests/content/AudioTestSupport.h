#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/ROOT_AudioManager.h"
#include "core/CoreTestSupport.h"
#include "core/ROOT_EventManager.h"
#include "core/Theme.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"

namespace audiotest {

// Exact in binary, so frame counts at clip ends and fade ends are exact too.
constexpr float kDt = 0.125f;

// A world with the hub and an initialised audio manager; clips are silent WAV files of
// chosen lengths in a data folder of the test's own.
class AudioFixture : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        dataDir_ = saveDir_ / "data";
        std::filesystem::create_directories(dataDir_);
        UseTestFolders();
        hub_ = world_->CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
        audioObject_ = world_->CreateObject("Audio");
        audio_ = audioObject_->AddComponent<Root::ROOT_AudioManager>();
        audio_->crossFadeMusicDuration = 0.5f;
        audio_->fadeInMusicDuration = 0.25f;
    }

    void InitAudio() { audio_->Init(); }

    // A clip of this many seconds (1000 frames a second); names never repeat, since clips are
    // cached for the whole process.
    engine::AudioClipPtr Clip(const std::string& stem, double seconds) {
        static int serial = 0;
        const std::string name = stem + "_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + ".wav";
        const auto frames = static_cast<uint32_t>(seconds * 1000 + 0.5);
        auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
        auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
        const std::string fmt = "fmt " + le32(16) + le16(1) + le16(1) + le32(1000) + le32(2000) + le16(2) + le16(16);
        const std::string data = "data" + le32(frames * 2) + std::string(frames * 2, '\0');
        const std::string body = "WAVE" + fmt + data;
        std::ofstream(dataDir_ / name, std::ios::binary) << "RIFF" << le32(uint32_t(body.size())) << body;
        return engine::AudioClip::Load(name);
    }

    static Root::MusicList List(std::vector<engine::AudioClipPtr> clips) {
        return std::make_shared<std::vector<engine::AudioClipPtr>>(std::move(clips));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_->Step(kDt);
    }

    // The clip the music plays now: the current music source's, when it plays.
    engine::AudioClipPtr Playing() const {
        engine::AudioSource* current = audio_->CurrentMusicSource();
        return current && current->IsPlaying() ? current->Clip() : nullptr;
    }

    Root::ROOT_EventManager* hub_ = nullptr;
    engine::GameObject* audioObject_ = nullptr;
    Root::ROOT_AudioManager* audio_ = nullptr;
};

}  // namespace audiotest
