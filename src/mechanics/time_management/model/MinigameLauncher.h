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

    // Checks its parts are attached and prepares its reward's star times.
    void Init() {}  // TODO(model0)
};

}  // namespace TimeManagement
