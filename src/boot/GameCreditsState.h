#pragma once
#include "boot/GameCutsceneState.h"

namespace Root {

// The credits; afterwards the map (started from there) or the main menu.
class GameCreditsState : public GameCutsceneState {
public:
    engine::Routine Init() override;
    engine::Routine Run() override;
    void Clear() override;
};

}  // namespace Root
