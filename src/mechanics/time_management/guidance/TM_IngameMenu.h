#pragma once
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseIngameMenu.h"

namespace Root {
class ObjectiveSet;
}

namespace TimeManagement {

class TM_HUD;

// The time-management in-game menu: its HUD, its objectives panel and the critter marker.
class TM_IngameMenu : public Mechanics::BaseIngameMenu {
public:
    // The critter marker that flies to the HUD when the critter is found.
    engine::Weak<Root::ObjectiveSet> CritterSet;

    void OnEnable() override;
    void OnMinigameFinish() override;
    // In-game camera, the HUD shown and the start-of-gameplay banner.
    void StartGameplay(bool instant) override;
    // The current HUD, when it is a time-management one.
    TM_HUD* CurrentTMHUD() const;

protected:
    // Also makes this the mechanic's UI manager's in-game menu.
    void Init() override;
    // Keeps the HUD only when it is a time-management one.
    void ConnectCurrentHud(Root::ROOT_HUD* hud) override;
};

}  // namespace TimeManagement
