#pragma once
#include "boot/GameCutsceneState.h"

namespace Root {

// The game's intro; afterwards the first level (a new game) or the map.
class GameIntroState : public GameCutsceneState {
public:
    engine::Routine Init() override;
    engine::Routine Run() override;
    // Marks the intro watched (also when skipped or left by the back key) and saves.
    void Clear() override;
};

}  // namespace Root
