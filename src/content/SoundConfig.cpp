/*
 * Turns the authored clip lists into one lookup per marker kind and picks clips from them on
 * request. Awake registers the configuration with the audio manager through a virtual call, then
 * InitFields rebuilds the three maps. The getters read only those maps, so a later change to an
 * authored list has no effect until InitFields runs again.
 */
#include "content/SoundConfig.h"

#include "content/LocationSoundConfig.h"
#include "content/ROOT_AudioManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/CONSTANTS.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Root {

namespace {

constexpr const char* kNoManager = "AudioManager is not enabled yet, if its while started from Editor it's acceptable";

template <class Marker>
engine::AudioClipPtr Pick(const std::map<Marker, std::vector<engine::AudioClipPtr>>& lookup, Marker marker) {
    const auto it = lookup.find(marker);
    if (it == lookup.end() || it->second.empty()) return nullptr;
    const auto& clips = it->second;
    if (clips.size() == 1) return clips.front();
    // The index needs Range's upper bound to be exclusive: three clips ask for Range(0, 3), and a
    // result of 3 would read past the end.
    return clips[static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(clips.size())))];
}

// The first entry of a marker wins; later ones are ignored.
template <class Marker>
void Translate(const std::vector<AudioData<Marker>>& entries, std::map<Marker, std::vector<engine::AudioClipPtr>>& lookup) {
    // An entry with an empty clip list still claims its marker, so Pick gives null even if a later
    // entry for that marker has clips.
    for (const auto& entry : entries) lookup.try_emplace(entry.marker, entry.clip);
}

void NoManagerNote() {
    if (Reach<Switches>().DebugMode()) ROOT_DebugManager::Log(kNoManager);
}

}  // namespace

void SoundConfig::Awake() {
    SetConfigToManager();
    InitFields();
}

void SoundConfig::SetConfigToManager() {
    if (ROOT_AudioManager* manager = Reach<ROOT_AudioManager>()) manager->SetSoundConfig(this);
    else NoManagerNote();
}

void LocationSoundConfig::SetConfigToManager() {
    if (ROOT_AudioManager* manager = Reach<ROOT_AudioManager>()) manager->SetLocationSoundConfig(this);
    else NoManagerNote();
}

void SoundConfig::InitFields() {
    // Translate keeps markers already present, so without clearing first a second run would go on
    // using the old clips.
    _uiConfig.clear();
    _gameConfig.clear();
    _minigameConfig.clear();
    TranslateConfig();
}

void SoundConfig::TranslateConfig() {
    // An absent list ends the translation: the lists after it are not read.
    if (!uiConfig) return;
    Translate(*uiConfig, _uiConfig);
    if (!gameConfig) return;
    Translate(*gameConfig, _gameConfig);
    if (!minigameConfig) return;
    Translate(*minigameConfig, _minigameConfig);
}

engine::AudioClipPtr SoundConfig::GetUISound(UISoundMarker marker) const { return Pick(_uiConfig, marker); }
engine::AudioClipPtr SoundConfig::GetAudio(GameSoundMarker marker) const { return Pick(_gameConfig, marker); }
engine::AudioClipPtr SoundConfig::GetMinigameAudio(MinigameSoundMarker marker) const {
    return Pick(_minigameConfig, marker);
}

}  // namespace Root
