#include "boot/LevelGameplayState.h"

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "ui/InputManager.h"
#include "core/ROOT_TimeManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "framework/ILevelManager.h"
#include "story/ROOT_Timeline.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::Routine LevelGameplayState::Init() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) co_return;
    launcher->StateTransitionClear();
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    // Read before anything moves on: completing an unplayed gameplay sets the next sub-state.
    const bool skipIntro = launcher->SkipIntro;
    if (launcher->CanPlayGameplay()) {
        // Taps on the level count from here, unless the game clock is held.
        if (InputManager* input = Reach<InputManager>()) {
            const ROOT_TimeManager* clock = Reach<ROOT_TimeManager>();
            input->controlAllowed = !(clock && clock->IsPaused);
        }
        launcher->GameplayIsActive = true;
        launcher->PlayGameplay();
        // The level state covered the screen; an intro's script uncovers it, a level without
        // one would stay black. A script's own fade-out (the curtain locked) still holds.
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->FadeIn(0.5f);
        if (hub) hub->OnGamePlayStarted(launcher->LevelID());
    } else if (launcher->BrokenSheetHoldsLevel()) {
        launcher->ReportBrokenGameplaySheet();
        launcher->DoGameplaySkip();
        launcher->LoadOutroState();
    } else {
        if (hub) hub->OnLevelStateSkipped(true, true);
        launcher->DoGameplayComplete();
        launcher->LoadOutroState();
    }
    if (skipIntro) ROOT_LevelLauncher::ResetMainGameplay();
}

void LevelGameplayState::OnTransition() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) return;
    if (!launcher->IsOutroUsable()) launcher->LoadClearState();
    else launcher->LoadOutroState();
}

void LevelGameplayState::Clear() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) return;
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    const std::string levelId = launcher->LevelID();
    if (launcher->GameplayIsActive) {
        launcher->GameplayIsActive = false;
        if (hub) hub->OnGameplayFinished(levelId);
    }
    Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager();
    if (levelManager) {
        if (launcher->GameplayStarted) {
            // The next content starts from its own theme.
            ROOT_Timeline::ThemeChanged() = false;
            ROOT_LevelLauncher::FinishMainGameplay(levelId, launcher->SkipGameplay);
            // A gameplay that was not played was completed unplayed already (DoGameplayComplete):
            // completing it again would raise LevelComplete and save a second time.
            if (!launcher->SkipGameplay && launcher->GameplayPlayed()) {
                ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
                levelManager->CompleteLevel(levelId, debug && debug->autoplay);
                launcher->NotePlayedGameplayCompleted();
            }
        }
        levelManager->FinishGameplay();
    }
    if (hub) hub->OnLevelGameplayClear();
    if (levelManager) levelManager->ClearAfterGameplay();
}

}  // namespace Root
