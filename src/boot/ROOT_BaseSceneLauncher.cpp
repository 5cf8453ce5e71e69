#include "boot/ROOT_BaseSceneLauncher.h"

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
        ROOT_MainManager::DebugLevelDifficulty() = levelDifficulty;
        ROOT_MainManager::DebugSkipIntro() = skipIntro;
        ROOT_MainManager::DebugSkipGameplay() = skipGameplay;
        ROOT_MainManager::DebugSkipOutro() = skipOutro;
    }
    FUNCTIONS::OpenBaseScene();
}

void ROOT_BaseSceneLauncher::SetDebugLevel(int locationNo) {
    ROOT_MainManager::DebugLevel() = ROOT_MainManager::MergeLevelID(locationNo, levelName.empty() ? "1" : levelName);
}

}  // namespace Root
