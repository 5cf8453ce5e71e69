#pragma once
#include "engine/core/Weak.h"
#include "mechanics/framework/BaseUIManager.h"

namespace TimeManagement {

class TM_IngameMenu;

// The mechanic's UI manager: what the shell needs of it so far.
class TM_UIManager : public Mechanics::BaseUIManager {
public:
    // The mechanic's in-game menu; set by that menu's Init.
    engine::Weak<TM_IngameMenu> TM_gamePlayMenu;

    // The game may not pause while a tutorial chain runs.
    bool CanPauseGame() const override;
};

}  // namespace TimeManagement
