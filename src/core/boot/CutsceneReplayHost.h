#pragma once
#include "core/ICutsceneReplay.h"

namespace Root {

// The replay of one cutscene as the journal and the scene preview ask for it: the level
// launcher's skip flags and standalone mark, the app root's level and game-cutscene starts.
// The app root installs it when it starts.
class CutsceneReplayHost : public ICutsceneReplay {
public:
    Skips GetSkips() const override;
    void SetSkips(const Skips& skips) override;
    bool IsCutsceneStandalone() const override;
    void SetStandaloneCutscene() override;
    void ResetStandaloneCutscene() override;
    void TryPlayLevel(const std::string& levelID) override;
    void PlayGameIntro() override;
    void PlayGameOutro() override;
    bool IsLevelML(const std::string& levelID) const override;
    std::string FirstLevelName() const override;
    bool IsGameIntroAvailable() const override;
    bool IsGameOutroAvailable() const override;
    std::vector<std::string> EpisodeLevels(const std::string& episodeID) const override;
};

}  // namespace Root
