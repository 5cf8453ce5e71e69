#pragma once
#include "core/State.h"

namespace Root {

// The main menu state. Least form: the menu's scene, background and buttons come with the
// menus; entering it saves the profile, clears the continue name and raises its events.
class MainMenuState : public State {
public:
    engine::Routine Init() override;
    // The back key asks to quit, which needs the player's confirmation: until the popups
    // come, the main menu stays.
    void OnTransition() override;
};

}  // namespace Root
