#pragma once
#include "boot/GameCutsceneState.h"

namespace Root {

// The game's outro; afterwards the credits, or the map when it was started from there.
class GameOutroState : public GameCutsceneState {
public:
    engine::Routine Init() override;
    engine::Routine Run() override;
    // Marks the outro watched (also when skipped or left by the back key) and saves.
    void Clear() override;
};

}  // namespace Root
