#pragma once
#include "mechanics/gameplay/BaseIngameMenu.h"

namespace Example {

// The template's in-game menu; it initialises each time it is enabled.
class E_IngameMenu : public Mechanics::BaseIngameMenu {
public:
    void OnEnable() override;
    void OnMinigameFinish() override;
    // Sets the camera up for gameplay and shows the HUD.
    void StartGameplay(bool instant) override;

protected:
    void Init() override;
    // Keeps the HUD only when it is the template's own.
    void ConnectCurrentHud(Root::ROOT_HUD* hud) override;
};

}  // namespace Example
