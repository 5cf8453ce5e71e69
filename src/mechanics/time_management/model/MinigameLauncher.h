#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Mechanics.h"

namespace Root {
class ROOT_Minigame;
}

namespace TimeManagement {

// A work station whose action runs a minigame.
class MinigameLauncher : public TM_Mechanics {
public:
    float onSuccessDelay = 1;
    bool useMultipleMinigames = false;
    std::vector<engine::Weak<Root::ROOT_Minigame>> minigames;
    engine::Weak<Root::ROOT_Minigame> singleMinigame;

    // Reports each missing part as an error; true when the minigame part is attached.
    bool Init();
};

}  // namespace TimeManagement
