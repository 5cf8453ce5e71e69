#pragma once
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseIngameMenu.h"

namespace Root {
class ObjectiveSet;
class Popup;
}  // namespace Root

namespace TimeManagement {

class TM_HUD;

// The time-management in-game menu: its two HUDs, the end popups and the critter marker.
class TM_IngameMenu : public Mechanics::BaseIngameMenu {
public:
    // Opened by the timeline's end of the day.
    engine::Weak<Root::Popup> dayEndPopup;
    // Kept for the end of a minigame.
    engine::Weak<Root::Popup> minigameFinishPopup;
    // The critter marker that flies to the HUD when the critter is found.
    engine::Weak<Root::ObjectiveSet> CritterSet;

    // Registers with the mechanic, then initialises: every enabling starts afresh.
    void OnEnable() override;
    // The left HUD animates its inventory vertically.
    void ShowHudVerticalLeft() override;
    // The bottom HUD animates its inventory horizontally.
    void ShowHudHorizontalBottom() override;
    void OnMinigameFinish() override;
    // In-game camera, the HUD shown and the start-of-gameplay banner once the screen is lit.
    void StartGameplay(bool instant) override;
    // The current HUD, when it is a time-management one.
    TM_HUD* CurrentTMHUD() const;
    // The HUDs as the base shows them, and the inventory strip with them: the strip stands
    // beside the two HUDs, which share it, and must not stay behind when the HUD goes (under
    // a level's summary, in a cutscene).
    void SetVisibleHUD() override;

protected:
    // The popups, then this becomes the UI manager's menu, then the base.
    void Init() override;
    // Keeps the HUD only when it is a time-management one.
    void ConnectCurrentHud(Root::ROOT_HUD* hud) override;
};

}  // namespace TimeManagement
