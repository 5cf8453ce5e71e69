#pragma once
#include <string>

namespace Root {

class ROOT_LevelsHierarchy;

// What the world map asks of the app root and the level launcher, which sit above the screens
// in the source layers. core/boot wires the real one at start-up; tests hand in their own.
class IMapHost {
public:
    virtual ~IMapHost() = default;
    static IMapHost* Current() { return current_; }
    static void SetCurrent(IMapHost* host) { current_ = host; }

    // Null before the main sheets are loaded.
    virtual const ROOT_LevelsHierarchy* LevelsHierarchy() const = 0;
    // The launcher's level id: the level being played or last prepared; empty outside a level.
    virtual std::string LauncherLevelID() const = 0;
    virtual bool IsCutsceneStandalone() const = 0;
    virtual void ResetStandaloneCutscene() = 0;
    // The skips the launcher reads when the next content plays.
    virtual void SetLevelSkips(bool skipIntro, bool skipGameplay) = 0;
    virtual void TryPlayLevel(const std::string& levelID) = 0;
    virtual bool IsLevelML(const std::string& levelID) const = 0;
    virtual void LoadMainMenu() = 0;
    virtual void LoadCollectibles() = 0;

private:
    static inline IMapHost* current_ = nullptr;
};

}  // namespace Root
