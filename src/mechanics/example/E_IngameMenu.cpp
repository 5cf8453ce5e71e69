#include "mechanics/example/E_IngameMenu.h"

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "mechanics/example/E_HUD.h"
#include "screens/ROOT_IngameMenu.h"
#include "ui/InputManager.h"
#include "ui/InputView.h"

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

// The template plays no minigames of its own; after one the HUD shows as before.
void E_IngameMenu::OnMinigameFinish() { SetVisibleHUD(); }

void E_IngameMenu::StartGameplay(bool instant) {
    if (Root::ROOT_CameraManager* camera = Root::Reach<Root::ROOT_CameraManager>()) camera->InitIngameCalculation(instant);
    // The game menu picks the layout; without one the template plays with its bottom HUD.
    if (!currentHUD()) ShowHudHorizontalBottom();
    // The game menu hid the HUD for the cutscene; it is its switch that turns it back on.
    if (Root::ROOT_IngameMenu* game = Root::Reach<Root::ROOT_IngameMenu>()) game->SetVisibleHUD(true);
    else SetVisibleHUD();
    // The template's controller walks the shown HUD's buttons: its view becomes the current one.
    Root::ROOT_HUD* hud = currentHUD();
    Root::InputView* view = hud ? hud->GetComponent<Root::InputView>() : nullptr;
    Root::InputManager* input = Root::Reach<Root::InputManager>();
    if (!view || !input) return;
    view->Init();
    input->SetView(view);
}

}  // namespace Example
