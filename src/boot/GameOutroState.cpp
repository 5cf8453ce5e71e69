/*
 * Plays the "Outro" content as a standalone cutscene, waits for its end, then switches to the map
 * or the credits, and records the outro as watched on cleanup.
 */
#include "boot/GameOutroState.h"

#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/GameCreditsState.h"
#include "boot/MapState.h"
#include "boot/ROOT_LevelLauncher.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

engine::Routine GameOutroState::Init() {
    co_await GameCutsceneState::Init();
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->SetStandaloneCutscene();
    co_await PlayContent("Outro");
}

engine::Routine GameOutroState::Run() {
    co_await WaitForCutscene();
    StateManager* machine = stateManager.Get();
    if (!machine) co_return;
    if (returnToMap) machine->Set<MapState>(false);
    else machine->Set<GameCreditsState>(true);
}

void GameOutroState::Clear() {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) {
        // Zero or below becomes 1 and a higher value is kept; the save below runs either way, even
        // without a selected slot.
        if (ROOT_Slot* slot = profile->SelectedSlot(); slot && slot->isOutroWatched <= 0) slot->isOutroWatched = 1;
        profile->Save(false);
    }
    GameCutsceneState::Clear();
}

}  // namespace Root
