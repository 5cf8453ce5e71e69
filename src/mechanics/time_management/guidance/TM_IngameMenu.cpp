#include "mechanics/time_management/guidance/TM_IngameMenu.h"

#include "core/FindCached.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_CameraManager.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "screens/ROOT_IngameMenu.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

void TM_IngameMenu::OnEnable() {
    BaseIngameMenu::OnEnable();
    Init();
}

void TM_IngameMenu::Init() {
    BaseIngameMenu::Init();
    SetInitialized(true);
    // Found directly: the shell's registry sits beside this folder and includes it.
    static Root::FindSlot<TM_UIManager> uiSlot;
    if (TM_UIManager* ui = Root::FindCached(uiSlot)) ui->TM_gamePlayMenu.Reset(this);
    // No HUD is current yet: both stay hidden until gameplay starts.
    SetVisibleHUD();
}

void TM_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* hud) { SetCurrentHUD(dynamic_cast<TM_HUD*>(hud)); }

TM_HUD* TM_IngameMenu::CurrentTMHUD() const { return dynamic_cast<TM_HUD*>(currentHUD()); }

// After a minigame the HUD shows as before.
void TM_IngameMenu::OnMinigameFinish() { SetVisibleHUD(); }

void TM_IngameMenu::StartGameplay(bool instant) {
    if (Root::ROOT_CameraManager* camera = Root::ROOT_CameraManager::Current()) camera->InitIngameCalculation(instant);
    if (!currentHUD()) ShowHudHorizontalBottom();
    Root::ROOT_IngameMenu* game = Root::ROOT_IngameMenu::Current();
    if (!game) {
        SetVisibleHUD();
        return;
    }
    game->SetVisibleHUD(true);
    const Root::ILevelLauncher* launcher = Root::ILevelLauncher::Current();
    if (launcher && launcher->CutsceneStandalone()) return;
    // The banner waits for the curtain to lift.
    game->StartRoutine(game->ShowStartGameplayText([] {
        const Root::ROOT_UIManager* ui = Root::ROOT_UIManager::Current();
        return !ui || !ui->curtainShown;
    }));
}

}  // namespace TimeManagement
