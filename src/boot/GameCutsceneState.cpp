/*
 * Holds the steps the cutscene states share. Init reads how the cutscene was started, PlayContent
 * pushes the content, and WaitForCutscene then polls the launcher's CutsceneRunning flag, which
 * Clear resets.
 */
#include "boot/GameCutsceneState.h"

#include "core/CONSTANTS.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"

namespace Root {

engine::Routine GameCutsceneState::Init() {
    if (StateManager* machine = stateManager.Get()) {
        float note = 0;
        // A note of 1 sets the flag and 0 clears it; without a note it keeps its value.
        if (machine->TransitionInformation()->TryGetInformation("returnToMap", note)) returnToMap = note > 0;
    }
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) standalone = launcher->IsCutsceneStandalone;
    co_await engine::NextFrame{};
}

void GameCutsceneState::Clear() {
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->CutsceneRunning = false;
}

void GameCutsceneState::OnTransition() {
    StateManager* machine = stateManager.Get();
    float escape = 0;
    // Other transitions pass through untouched: a missing note or a value of 0 does not lead to
    // the main menu.
    if (!machine || !machine->TransitionInformation()->TryGetInformation("escapeClicked", escape) || escape <= 0) return;
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) main->LoadMainMenu();
}

engine::Routine GameCutsceneState::PlayContent(std::string contentID) {
    engine::SettingsStore::Of(GetWorld()).SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, contentID);
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) co_await main->PushLevel(contentID);
}

engine::Routine GameCutsceneState::WaitForCutscene() {
    // The launcher is looked up again on each check, so the wait also ends if it disappears.
    co_await engine::WaitWhile([] {
        ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
        return launcher && launcher->CutsceneRunning;
    });
}

}  // namespace Root
