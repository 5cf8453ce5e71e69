/*
 * Plays the intro, then picks the way on: an early player goes straight into the first level,
 * others go to the map. Clear records the intro as watched in the selected slot and saves the
 * profile.
 */
#include "boot/GameIntroState.h"

#include "content/ROOT_LevelsHierarchy.h"
#include "core/CONSTANTS.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/MapState.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::Routine GameIntroState::Init() {
    co_await GameCutsceneState::Init();
    co_await PlayContent("Intro");
}

engine::Routine GameIntroState::Run() {
    co_await WaitForCutscene();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    // Without a profile the position is -1, which still counts as early. Positions below 2 start
    // the first level, while 2 and above, or a set returnToMap, lead to the map.
    const int position = profile ? profile->GetLevelNumber(profile->CurrentLevel()) : -1;
    if (position < 2 && !returnToMap && main && main->LevelsHierarchy) {
        const std::string level = main->LevelsHierarchy->FirstLevelName();
        if (ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr)
            if (auto it = slot->levelsDatas.find(level); it != slot->levelsDatas.end() && it->second)
                it->second->RootData().unlocked = true;
        if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->ResetStandaloneCutscene();
        // Until the first level's load clears the screen, no click may reach the menu beneath.
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
            if (ROOT_ButtonBlocker* blocker = ui->buttonBlocker.Get()) blocker->Show(static_cast<engine::Button*>(nullptr));
        // Replaces the "Intro" that PlayContent stored as the continue name.
        engine::SettingsStore::Of(GetWorld()).SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
        // The app root runs the load: playing a level clears every state, this one too.
        main->StartRoutine(main->PlayLevel(level));
        // Returning here keeps the map state from being set while the level load is under way.
        co_return;
    }
    if (StateManager* machine = stateManager.Get()) machine->Set<MapState>(false);
}

void GameIntroState::Clear() {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) {
        // Only a value of 0 or less becomes 1, so a higher one is kept. It is set before Save so
        // that the save can include it.
        if (ROOT_Slot* slot = profile->SelectedSlot(); slot && slot->isIntroWatched <= 0) slot->isIntroWatched = 1;
        profile->Save(false);
    }
    GameCutsceneState::Clear();
}

}  // namespace Root
