#pragma once
#include "screens/IMapHost.h"

namespace Root {

// The world map's view of the app root and the level launcher; the app root hands it over
// when it starts.
class MapHost : public IMapHost {
public:
    const ROOT_LevelsHierarchy* LevelsHierarchy() const override;
    std::string LauncherLevelID() const override;
    bool IsCutsceneStandalone() const override;
    void ResetStandaloneCutscene() override;
    void SetLevelSkips(bool skipIntro, bool skipGameplay) override;
    void TryPlayLevel(const std::string& levelID) override;
    bool IsLevelML(const std::string& levelID) const override;
    void LoadMainMenu() override;
    void LoadCollectibles() override;
};

}  // namespace Root
