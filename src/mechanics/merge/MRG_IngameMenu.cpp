/*
 * Drives both merge HUD layouts through the menu's life. Enabling the menu initialises the HUDs,
 * Start wires their elements and buttons, and StartGameplay puts them back to a fresh state before
 * the objectives are loaded. Both layouts get the same treatment throughout, so either can be the
 * one on screen.
 */
#include "mechanics/merge/MRG_IngameMenu.h"

#include "core/Reach.h"
#include "mechanics/merge/MRG_CoinCounter.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_HudObjective.h"
#include "mechanics/merge/MRG_ObjectiveDescription.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "mechanics/merge/MRG_ItemDescription.h"
#include "screens/ROOT_IngameMenu.h"

namespace Merge {

// The casts here give null when the layout is absent or is not a merge HUD, so callers check
// before use.
MRG_HUD* MRG_IngameMenu::MRG_HudHorizontal() const { return dynamic_cast<MRG_HUD*>(HudHorizontal()); }
MRG_HUD* MRG_IngameMenu::MRG_HudVertical() const { return dynamic_cast<MRG_HUD*>(HudVertical()); }
MRG_HUD* MRG_IngameMenu::MRG_CurrentHUD() const { return dynamic_cast<MRG_HUD*>(currentHUD()); }

void MRG_IngameMenu::Start() {
    BaseIngameMenu::Start();
    InitStartUI();
    // The diary was built before this scene came: its badge is put on these HUDs now.
    if (Merge::MRG_DiaryManager* diary = Root::Reach<MRG_DiaryManager>()) diary->SetDiaryButtonNotification();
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
    // Has to come first: the two accessors below read the HUDs that it finds.
    SetHuds();
    for (MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()})
        if (hud) hud->InitStartUI();
}

// A HUD of another class casts to null, and null is then what is set as current.
void MRG_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* hud) { SetCurrentHUD(dynamic_cast<MRG_HUD*>(hud)); }

void MRG_IngameMenu::StartGameplay(bool instant) {
    BaseIngameMenu::StartGameplay(instant);
    // Hidden before LoadObjectives at the end; done after it, this would hide the objectives just
    // put up.
    HideAllObjectives();
    for (MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()}) {
        if (!hud) continue;
        if (MRG_CoinCounter* coins = hud->CoinCounter.Get()) coins->Init();
        hud->RefreshLevelId();
        // Null clears the box whichever piece it describes, so no text from the previous level
        // stays.
        if (MRG_ItemDescription* description = hud->ItemDescription()) description->ResetDescription(nullptr);
    }
    // The common in-game menu switches the HUD on when there is one; otherwise this menu does it
    // itself.
    if (Root::ROOT_IngameMenu* game = Root::Reach<Root::ROOT_IngameMenu>()) game->SetVisibleHUD(true);
    else SetVisibleHUD();
    if (Merge::MRG_ObjectivesManager* objectives = Root::Reach<MRG_ObjectivesManager>()) objectives->LoadObjectives();
}

void MRG_IngameMenu::HideAllObjectives() {
    for (MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()}) {
        if (!hud) continue;
        if (MRG_HudObjective* main = hud->MainHudObjective.Get()) main->GetGameObject().SetActive(false);
        // The side slots are read straight from the scene fields, so this works even before the
        // HUD's InitStartUI has gathered them.
        for (const auto& side : {hud->SideHudObjective1, hud->SideHudObjective2, hud->SideHudObjective3})
            if (MRG_HudObjective* objective = side.Get()) objective->GetGameObject().SetActive(false);
        if (MRG_ObjectiveDescription* description = hud->ObjectiveDescription()) description->HidePanel();
    }
}

void MRG_IngameMenu::HandleDiaryButtonNotification(bool active) {
    for (MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()})
        if (hud) hud->HandleDiaryButtonNotification(active);
}

}  // namespace Merge
