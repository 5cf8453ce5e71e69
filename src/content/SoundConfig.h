#pragma once
#include <map>
#include <optional>
#include <vector>

#include "content/AudioData.h"
#include "content/GameSoundMarker.h"
#include "content/MinigameSoundMarker.h"
#include "content/UISoundMarker.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Root {

// The game's global sound configuration: which clips sound for each marker. The location
// and object kinds derive from it.
class SoundConfig : public engine::Component {
public:
    using UISoundData = AudioData<UISoundMarker>;
    using GameSoundData = AudioData<GameSoundMarker>;
    using MinigameSoundData = AudioData<MinigameSoundMarker>;

    // As authored; an absent list (nullopt) ends the translation there.
    std::optional<std::vector<UISoundData>> uiConfig = std::vector<UISoundData>{};
    std::optional<std::vector<GameSoundData>> gameConfig = std::vector<GameSoundData>{};
    std::optional<std::vector<MinigameSoundData>> minigameConfig = std::vector<MinigameSoundData>{};

    // On creation (before Start): registers, then builds the lookups.
    void Awake() override;

    virtual void SetConfigToManager();
    virtual void InitFields();
    void TranslateConfig();

    // Null for no list or an empty one; one clip gives it; otherwise one chosen uniformly
    // at random (the world's engine::Random).
    engine::AudioClipPtr GetUISound(UISoundMarker marker) const;
    engine::AudioClipPtr GetAudio(GameSoundMarker marker) const;
    engine::AudioClipPtr GetMinigameAudio(MinigameSoundMarker marker) const;
    engine::AudioClipPtr GetAudio(UISoundMarker marker) const { return GetUISound(marker); }
    engine::AudioClipPtr GetAudio(MinigameSoundMarker marker) const { return GetMinigameAudio(marker); }

private:
    std::map<UISoundMarker, std::vector<engine::AudioClipPtr>> _uiConfig;
    std::map<GameSoundMarker, std::vector<engine::AudioClipPtr>> _gameConfig;
    std::map<MinigameSoundMarker, std::vector<engine::AudioClipPtr>> _minigameConfig;
};

}  // namespace Root
