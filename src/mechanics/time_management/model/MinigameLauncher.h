#pragma once
#include <functional>
#include <vector>

#include "engine/core/Weak.h"

namespace engine {
class World;
template <class T>
class Roster;
}  // namespace engine
#include "mechanics/time_management/model/TM_Mechanics.h"

namespace Root {
class ROOT_Minigame;
class ROOT_MinigameReward;
}  // namespace Root

namespace TimeManagement {

class TM_Operative;

// A work station whose action pauses the level and runs one minigame (a fixed one or one
// drawn from a list) with the station's reward; the minigame's end runs the worker's success
// or failure callback.
class MinigameLauncher : public TM_Mechanics {
public:
    float onSuccessDelay = 1;
    bool useMultipleMinigames = false;
    std::vector<engine::Weak<Root::ROOT_Minigame>> minigames;
    engine::Weak<Root::ROOT_Minigame> singleMinigame;
    engine::Weak<Root::ROOT_MinigameReward> reward;
    std::function<void()> onOperationSuccess;
    std::function<void()> onOperationFail;

    Root::ROOT_MinigameReward* Reward() const { return reward.Get(); }

    // At level preparation: reports what is missing; the reward reads its star times for the
    // single minigame. True when the minigame part and the reward are attached.
    bool Init();
    // The worker's action. A launcher that lacks a part refuses it (false) and starts
    // nothing, so the worker is not left waiting for callbacks that never come.
    bool TryActionStart(TM_Operative* operative, Callback onActionSuccess, Callback onActionFailed) override;
    // The level pauses and the minigame runs with the worker's callbacks.
    void OnActionStart(TM_Operative* operative, Callback onActionSuccess, Callback onActionFailed) override;
    // The active launchers of world, in lookup order, without a search: the autoplay asks
    // every frame.
    static const std::vector<MinigameLauncher*>& Findable(engine::World& world);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::Roster<MinigameLauncher>;
    int rosterSlot_ = -1;
    bool CheckIfAllAttached() const;
    // The distinct live entries of the list, one drawn at random; null when there is none.
    Root::ROOT_Minigame* RandomMinigame() const;
};

}  // namespace TimeManagement
