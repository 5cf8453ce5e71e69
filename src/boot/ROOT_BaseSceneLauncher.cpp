/*
 * When no ROOT_MainManager is reachable on Awake, copies the component's settings into the
 * DebugStart service and then opens the base scene; the copy comes first so that the settings are
 * in place before that scene is requested.
 */
#include "boot/ROOT_BaseSceneLauncher.h"

#include "boot/DebugStart.h"
#include "core/FUNCTIONS.h"
#include "boot/ROOT_MainManager.h"
#include "core/Reach.h"

namespace Root {

void ROOT_BaseSceneLauncher::Awake() {
    if (Reach<ROOT_MainManager>()) return;  // loaded by the running game
    if (useDebugLevel) {
        int locationNo = -1;
        ROOT_MainManager::SplitLocationName(gameObject()->Name(), locationNo);
        SetDebugLevel(locationNo);
        Service<DebugStart>().difficulty = levelDifficulty;
        Service<DebugStart>().skipIntro = skipIntro;
        Service<DebugStart>().skipGameplay = skipGameplay;
        Service<DebugStart>().skipOutro = skipOutro;
    }
    FUNCTIONS::OpenBaseScene();
}

void ROOT_BaseSceneLauncher::SetDebugLevel(int locationNo) {
    // An empty levelName stands for level "1" of the location.
    Service<DebugStart>().level = ROOT_MainManager::MergeLevelID(locationNo, levelName.empty() ? "1" : levelName);
}

}  // namespace Root
