#pragma once
#include "engine/core/Routine.h"

namespace Root {

class ROOT_Minigame;

// How the autoplay plays a minigame: half a second of game time after its start, the run's
// autoplay entry is called, so kinds that can play themselves play to a win and the others end
// not interrupted. A run that ended meanwhile is left alone.
class AutoplayMinigames {
public:
    static constexpr float START_DELAY = 0.5f;

    // The player the autoplay hands each started minigame (`AutoplayMinigamePlayer::play`, a world service).
    static void Play(ROOT_Minigame& minigame);

private:
    static engine::Routine PlayAfterDelay(ROOT_Minigame* minigame);
};

}  // namespace Root
