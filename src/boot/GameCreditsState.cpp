/*
 * Plays the credits on top of the shared cutscene steps and reports their start and finish to the
 * event hub. The base Init must finish first, because it fills the flags read here.
 */
#include "boot/GameCreditsState.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/MainMenuState.h"
#include "boot/MapState.h"

namespace Root {

engine::Routine GameCreditsState::Init() {
    co_await GameCutsceneState::Init();
    // The first argument is true only when both flags are false, so returning to the map makes it
    // false.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnCreditsStarted(!returnToMap && !standalone, standalone);
    co_await PlayContent("Credits");
}

engine::Routine GameCreditsState::Run() {
    co_await WaitForCutscene();
    StateManager* machine = stateManager.Get();
    if (!machine) co_return;
    if (returnToMap) machine->Set<MapState>(false);
    else machine->Set<MainMenuState>(false);
}

void GameCreditsState::Clear() {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnCreditsFinished(standalone);
    GameCutsceneState::Clear();
}

}  // namespace Root
