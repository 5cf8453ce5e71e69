#include "boot/LevelClearState.h"

#include "core/ROOT_HintManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "core/Reach.h"
#include "framework/ILevelManager.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::Routine LevelClearState::Init() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) co_return;
    launcher->SetCurrentTimeline(nullptr);
    launcher->StateTransitionClear();
    // A script's fade-out locked the curtain; the result and the exit's own fade need it free.
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->UnlockCurtain();
    if (launcher->GameplayStarted) {
        if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->Clear();
        launcher->EnableScoreAnimation(true);
        Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager();
        if (levelManager && levelManager->IsLevelCompleted()) launcher->CompleteLevel();
        else launcher->FailLevel();
        co_return;
    }
    const std::string levelId = launcher->LevelID();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!levelId.empty() && profile && profile->GetLevelData(levelId)) profile->UpdateLevelInformation(levelId);
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    if (!levelId.empty() && main && main->IsLevelML(levelId)) {
        launcher->CompleteLevel();
    } else if (launcher->CutsceneRunning) {
        launcher->Cleanup();
    } else {
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->FadeOut(0.5f, 1);
        co_await ROOT_MainManager::WaitForRealSeconds(0.5f);
        if (ROOT_LevelLauncher* still = Reach<ROOT_LevelLauncher>()) still->Exit();
    }
}

void LevelClearState::OnTransition() {
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->Exit();
}

void LevelClearState::Clear() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) return;
    // With the id of the level left, although the level state emptied the ids before it
    // cleaned the launcher up: listeners count the level by this event.
    launcher->FinishLevel();
    launcher->Clear(false);
    launcher->ClearSkips();
    launcher->CutsceneRunning = false;
}

}  // namespace Root
