/*
 * Starts both HUD layouts whenever the menu is enabled, then passes character updates and clearing
 * on to the current one. Those two calls go through GameHUD, which gives null when the current HUD
 * is of another type, and they then do nothing.
 */
#include "mechanics/match3/M3_IngameMenu.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "mechanics/match3/M3_CharacterStatsUI.h"
#include "mechanics/match3/M3_HUD.h"
#include "screens/ROOT_IngameMenu.h"

namespace Match3 {

M3_HUD* M3_IngameMenu::GameHUD() const { return dynamic_cast<M3_HUD*>(currentHUD()); }

void M3_IngameMenu::OnEnable() {
    BaseIngameMenu::OnEnable();
    Init();
}

void M3_IngameMenu::Init() {
    if (Root::ROOT_HUD* hud = HudHorizontal()) hud->Init();
    if (Root::ROOT_HUD* hud = HudVertical()) hud->Init();
    SetInitialized(true);
}

// A HUD of another type becomes null in the cast, so null is what gets stored as the current HUD.
void M3_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* hud) { SetCurrentHUD(dynamic_cast<M3_HUD*>(hud)); }

void M3_IngameMenu::StartGameplay(bool instant) {
    BaseIngameMenu::StartGameplay(instant);
    if (Root::ROOT_IngameMenu* game = Root::Reach<Root::ROOT_IngameMenu>()) game->SetVisibleHUD(true);
    if (Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>(); debug && debug->isReloading)
        debug->isReloading = false;
}

void M3_IngameMenu::UpdateInteractableUIForCharacter(const M3_Character* character) {
    M3_HUD* hud = GameHUD();
    if (!hud || !character) return;
    // Panels are matched by the character they read, not by their side, so a character shown on
    // neither changes nothing.
    for (M3_CharacterStatsUI* panel : {hud->CharacterStatsUI(), hud->OpponentStatsIU()})
        if (panel && panel->CharacterReading() == character) panel->UpdateSpellsButtonStatus();
}

void M3_IngameMenu::Clear() {
    M3_HUD* hud = GameHUD();
    if (!hud) return;
    for (M3_CharacterStatsUI* panel : {hud->CharacterStatsUI(), hud->OpponentStatsIU()})
        if (panel) panel->Clear();
}

}  // namespace Match3
