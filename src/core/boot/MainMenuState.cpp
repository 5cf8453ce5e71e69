/*
 * Runs entry to the main menu, from saving the profile to fading in, and handles a back key
 * reported through the transition information.
 */
#include "core/boot/MainMenuState.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/StateManager.h"
#include "core/boot/Managers.h"
#include "core/ROOT_EventManager.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::Routine MainMenuState::Init() {
    if (ROOT_PlayerProfile* profile = ROOT_PlayerProfile::Current()) profile->ForcedSave(false);
    engine::SettingsStore::Of(GetWorld()).SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) {
        hub->OnContentLoaded("");
        hub->OnMainMenuLoaded();
    }
    co_await engine::WaitSeconds{0.5f};
    // Looked up after the wait, so a manager destroyed during that half second is not used.
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeIn(1);
}

void MainMenuState::OnTransition() {
    StateManager* machine = stateManager.Get();
    float escape = 0;
    // A missing entry, or one of zero or less, counts as no back key; a single-read entry is used
    // up by this check.
    if (machine && machine->TransitionInformation()->TryGetInformation("escapeClicked", escape) && escape > 0)
        ROOT_DebugManager::Log("Back key on the main menu: no confirmation popup to quit");
}

}  // namespace Root
