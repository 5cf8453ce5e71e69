#include "mechanics/example/E_IngameMenu.h"

#include "core/ROOT_CameraManager.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/framework/NotImplementedError.h"

namespace Example {

void E_IngameMenu::OnEnable() {
    BaseIngameMenu::OnEnable();
    Init();
}

void E_IngameMenu::Init() {
    BaseIngameMenu::Init();
    SetInitialized(true);
    // No HUD is current yet: both stay hidden until gameplay starts.
    SetVisibleHUD();
}

void E_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* hud) { SetCurrentHUD(dynamic_cast<E_HUD*>(hud)); }

void E_IngameMenu::OnMinigameFinish() { throw Mechanics::NotImplementedError("E_IngameMenu.OnMinigameFinish"); }

void E_IngameMenu::StartGameplay(bool instant) {
    if (Root::ROOT_CameraManager* camera = Root::ROOT_CameraManager::Current()) camera->InitIngameCalculation(instant);
    // The game menu picks the layout; without one the template plays with its bottom HUD.
    if (!currentHUD()) ShowHudHorizontalBottom();
    SetVisibleHUD();
}

}  // namespace Example
