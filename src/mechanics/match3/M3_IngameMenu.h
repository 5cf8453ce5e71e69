#pragma once
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseIngameMenu.h"

namespace Match3 {

class M3_Character;
class M3_HUD;

// The duel's part of the in-game menu: its two HUD layouts, of which only the current one
// takes the characters and their updates.
class M3_IngameMenu : public Mechanics::BaseIngameMenu {
public:
    // --- Scene fields ---
    // A spell button template; the panels make their buttons from their own.
    engine::Weak<engine::GameObject> spellButtonPrefab;

    engine::GameObject* SpellButtonPrefab() const { return spellButtonPrefab.Get(); }
    // The current HUD when it is the duel's; none otherwise.
    M3_HUD* GameHUD() const;

    void OnEnable() override;
    void OnMinigameFinish() override {}
    // The camera and the board first, then the HUD shows; a debug reload ends here.
    void StartGameplay(bool instant) override;

    // The current HUD's panel that shows the character updates its spell buttons.
    void UpdateInteractableUIForCharacter(const M3_Character* character);
    // Both panels of the current HUD let go of their characters.
    void Clear();

protected:
    // Replaces the base's: both HUDs initialise.
    void Init() override;
    void ConnectCurrentHud(Root::ROOT_HUD* hud) override;
};

}  // namespace Match3
