#include "mechanics/merge/MRG_IngameMenu.h"

#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_ItemDescription.h"
#include "screens/ROOT_IngameMenu.h"

namespace Merge {

MRG_HUD* MRG_IngameMenu::MRG_HudHorizontal() const { return dynamic_cast<MRG_HUD*>(HudHorizontal()); }
MRG_HUD* MRG_IngameMenu::MRG_HudVertical() const { return dynamic_cast<MRG_HUD*>(HudVertical()); }
MRG_HUD* MRG_IngameMenu::MRG_CurrentHUD() const { return dynamic_cast<MRG_HUD*>(currentHUD()); }

void MRG_IngameMenu::Start() {
    BaseIngameMenu::Start();
    InitStartUI();
}

void MRG_IngameMenu::OnEnable() {
    BaseIngameMenu::OnEnable();
    Init();
}

void MRG_IngameMenu::Init() {
    if (Root::ROOT_HUD* hud = HudHorizontal()) hud->Init();
    if (Root::ROOT_HUD* hud = HudVertical()) hud->Init();
    SetInitialized(true);
}

void MRG_IngameMenu::InitStartUI() {
    SetHuds();
    for (MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()})
        if (hud) hud->InitStartUI();
}

void MRG_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* hud) { SetCurrentHUD(dynamic_cast<MRG_HUD*>(hud)); }

void MRG_IngameMenu::StartGameplay(bool instant) {
    BaseIngameMenu::StartGameplay(instant);
    HideAllObjectives();
    for (MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()}) {
        if (!hud) continue;
        hud->RefreshLevelId();
        if (MRG_ItemDescription* description = hud->ItemDescription()) description->ResetDescription(nullptr);
    }
    if (Root::ROOT_IngameMenu* game = Root::ROOT_IngameMenu::Current()) game->SetVisibleHUD(true);
    else SetVisibleHUD();
}

void MRG_IngameMenu::HideAllObjectives() {}

void MRG_IngameMenu::HandleDiaryButtonNotification(bool active) {
    for (MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()})
        if (hud) hud->HandleDiaryButtonNotification(active);
}

}  // namespace Merge
