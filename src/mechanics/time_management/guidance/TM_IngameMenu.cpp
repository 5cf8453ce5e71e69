/*
 * Ties the in-game menu to the mechanic's HUD and its inventory strip. Enabling runs Init, which
 * prepares the popups and registers the menu with the UI manager; StartGameplay later makes sure a
 * HUD is chosen and has it shown. Steps that need the mechanic's own HUD go through CurrentTMHUD,
 * which gives null for another kind, so they are skipped then.
 */
#include "mechanics/time_management/guidance/TM_IngameMenu.h"

#include "core/ILevelLauncher.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/ui/Canvas.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "screens/ROOT_IngameMenu.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

void TM_IngameMenu::OnEnable() {
    BaseIngameMenu::OnEnable();
    Init();
}

void TM_IngameMenu::Init() {
    if (Root::Popup* popup = minigameFinishPopup.Get()) popup->Init();
    if (Root::Popup* popup = dayEndPopup.Get()) popup->Init();
    if (TM_UIManager* ui = Root::Reach<TM_UIManager>()) ui->TM_gamePlayMenu.Reset(this);
    BaseIngameMenu::Init();
    SetInitialized(true);
    // No HUD is current yet: both stay hidden until gameplay starts.
    SetVisibleHUD();
}

// A HUD of another type reaches SetCurrentHUD as null.
void TM_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* hud) { SetCurrentHUD(dynamic_cast<TM_HUD*>(hud)); }

TM_HUD* TM_IngameMenu::CurrentTMHUD() const { return dynamic_cast<TM_HUD*>(currentHUD()); }

void TM_IngameMenu::SetVisibleHUD() {
    BaseIngameMenu::SetVisibleHUD();
    TM_HUD* hud = CurrentTMHUD();
    InventoryView* strip = hud ? hud->inventory.Get() : nullptr;
    // Its own canvas is switched, not its object: switching that off would end the strip's
    // routines (a slot's throw-away countdown, the layout's refresh) half way.
    engine::Canvas* canvas = strip ? strip->GetGameObject().GetComponent<engine::Canvas>() : nullptr;
    if (canvas) canvas->SetEnabled(HudVisibility());
}

void TM_IngameMenu::ShowHudVerticalLeft() {
    BaseIngameMenu::ShowHudVerticalLeft();
    if (TM_HUD* hud = CurrentTMHUD()) hud->SetInventoryAnimationOrientation(true);
}

void TM_IngameMenu::ShowHudHorizontalBottom() {
    BaseIngameMenu::ShowHudHorizontalBottom();
    if (TM_HUD* hud = CurrentTMHUD()) hud->SetInventoryAnimationOrientation(false);
}

// The mechanic's minigames end through their own popups.
void TM_IngameMenu::OnMinigameFinish() {}

void TM_IngameMenu::StartGameplay(bool instant) {
    if (Root::ROOT_CameraManager* camera = Root::Reach<Root::ROOT_CameraManager>()) camera->InitIngameCalculation(instant);
    // Comes before the visibility calls, so that they have a HUD to act on. A HUD chosen earlier,
    // such as the left one, is kept.
    if (!currentHUD()) ShowHudHorizontalBottom();
    Root::ROOT_IngameMenu* game = Root::Reach<Root::ROOT_IngameMenu>();
    // The banner's routine runs on the game menu, so without one just this menu's HUD is
    // refreshed.
    if (!game) {
        SetVisibleHUD();
        return;
    }
    game->SetVisibleHUD(true);
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>();
    const bool reloading = debug && debug->isReloading;
    // A missing launcher counts as no standalone cutscene, so the banner still shows then.
    if (!(launcher && launcher->CutsceneStandalone()) && !reloading) {
        // The banner waits for the curtain to lift.
        game->StartRoutine(game->ShowStartGameplayText([] {
            const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
            return !ui || !ui->curtainShown;
        }));
    }
    // Cleared after the test above, so a reload skips the banner once and the next start shows it
    // again. When reloading is true, debug is known to be non-null.
    if (reloading) debug->isReloading = false;
}

}  // namespace TimeManagement
