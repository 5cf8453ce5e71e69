/*
 * Gives the map its access to the level launcher and the app root, forwarding each call to
 * whichever manager exists at that moment. With none, queries return null, empty or false and
 * commands do nothing.
 */
#include "core/boot/MapHost.h"

#include "content/ROOT_LevelsHierarchy.h"
#include "core/boot/Managers.h"
#include "core/boot/ROOT_LevelLauncher.h"
#include "core/boot/ROOT_MainManager.h"

namespace Root {

const ROOT_LevelsHierarchy* MapHost::LevelsHierarchy() const {
    const ROOT_MainManager* main = Managers::MainManager();
    // The pointer is borrowed: the app root keeps ownership, so callers should not hold on to it.
    return main ? main->LevelsHierarchy.get() : nullptr;
}

std::string MapHost::LauncherLevelID() const {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    return launcher ? launcher->LevelID() : "";
}

bool MapHost::IsCutsceneStandalone() const {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    return launcher && launcher->IsCutsceneStandalone;
}

void MapHost::ResetStandaloneCutscene() {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->ResetStandaloneCutscene();
}

// Sets only the intro and gameplay flags; SkipOutro keeps whatever value it had, for instance from
// an earlier cutscene replay.
void MapHost::SetLevelSkips(bool skipIntro, bool skipGameplay) {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        launcher->SkipIntro = skipIntro;
        launcher->SkipGameplay = skipGameplay;
    }
}

void MapHost::TryPlayLevel(const std::string& levelID) {
    // Does nothing and logs nothing here when there is no app root.
    if (ROOT_MainManager* main = Managers::MainManager()) main->TryPlayLevel(levelID);
}

bool MapHost::IsLevelML(const std::string& levelID) const {
    const ROOT_MainManager* main = Managers::MainManager();
    return main && main->IsLevelML(levelID);
}

void MapHost::LoadMainMenu() {
    if (ROOT_MainManager* main = Managers::MainManager()) main->LoadMainMenu();
}

void MapHost::LoadCollectibles() {
    if (ROOT_MainManager* main = Managers::MainManager()) main->LoadCollectibles();
}

}  // namespace Root
