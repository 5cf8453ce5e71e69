/*
 * Waits for the mechanic's delay, then either plays the outro with level input switched off or
 * reports a skip and passes to the clear sub-state. A played outro leads to the same sub-state
 * through OnTransition, and Clear reports the cutscene's end and drops the timeline.
 */
#include "boot/LevelOutroState.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "ui/InputManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "framework/ILevelManager.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

engine::Routine LevelOutroState::Init() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) co_return;
    launcher->StateTransitionClear();
    launcher->GameplayIsActive = false;
    // Without a connected mechanic there is nobody to ask for a delay: the outro follows at once.
    Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager();
    const float delay = levelManager ? levelManager->OutroDelay() : 0.0f;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    // Looked up again because the wait can span many frames, in which the launcher or the mechanic
    // may have gone; the pointers from before it must not be used.
    launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) co_return;
    levelManager = ROOT_LevelLauncher::LevelManager();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const bool noRecord = !profile || !profile->GetLevelData(launcher->LevelID());
    const bool completed = levelManager && levelManager->IsLevelCompleted();
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    // A usable outro needs just one of the three reasons. With a saved record, an uncompleted
    // level and ShouldPlayOutro false, none holds and the outro is skipped.
    if (launcher->IsOutroUsable() && (launcher->ShouldPlayOutro() || noRecord || completed)) {
        if (InputManager* input = Reach<InputManager>()) input->controlAllowed = false;
        launcher->PlayOutro();
        if (hub) {
            hub->OnCutsceneStarted(launcher->ContentID());
            hub->OnTimelineStarted(launcher->CurrentTimeline());
        }
        co_return;
    }
    if (hub) hub->OnLevelStateSkipped(false, true);
    launcher->LoadClearState();
}

void LevelOutroState::OnTransition() {
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->LoadClearState();
}

void LevelOutroState::Clear() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnCutsceneFinished(launcher->ContentID());
    launcher->SetCurrentTimeline(nullptr);
}

}  // namespace Root
