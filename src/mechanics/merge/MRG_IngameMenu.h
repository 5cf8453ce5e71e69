#pragma once
#include "mechanics/gameplay/BaseIngameMenu.h"

namespace Merge {

class MRG_HUD;

// The merge level's part of the in-game menu: its HUD on the left (wide screens) or at the
// bottom, both prepared when gameplay starts.
class MRG_IngameMenu : public Mechanics::BaseIngameMenu {
public:
    // The menu comes with the level's scene, after the UI manager's start-up: it readies its
    // HUDs itself when it starts.
    void Start() override;
    void OnEnable() override;
    void OnMinigameFinish() override {}
    void StartGameplay(bool instant) override;

    // Finds both HUDs and readies their elements and buttons.
    void InitStartUI();
    void HideAllObjectives();
    // Both layouts carry the same badge, whichever is shown.
    void HandleDiaryButtonNotification(bool active);

    MRG_HUD* MRG_HudHorizontal() const;
    MRG_HUD* MRG_HudVertical() const;
    MRG_HUD* MRG_CurrentHUD() const;

protected:
    // Replaces the base's: only the two HUDs initialise.
    void Init() override;
    void ConnectCurrentHud(Root::ROOT_HUD* hud) override;
};

}  // namespace Merge
