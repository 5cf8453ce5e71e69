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

    void OnEnable() override { BaseIngameMenu::OnEnable(); }  // TODO(core)
    void OnMinigameFinish() override {}  // TODO(core)
    // In-game camera, the HUD shown and the start-of-gameplay banner.
    void StartGameplay(bool instant) override { BaseIngameMenu::StartGameplay(instant); }  // TODO(core)
    // The current HUD, when it is a time-management one.
    TM_HUD* CurrentTMHUD() const { return {}; }  // TODO(core)

protected:
    void Init() override { BaseIngameMenu::Init(); }  // TODO(core)
    void ConnectCurrentHud(Root::ROOT_HUD* /*hud*/) override {}  // TODO(core)
};

}  // namespace TimeManagement
