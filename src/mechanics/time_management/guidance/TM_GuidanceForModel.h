#pragma once
#include "mechanics/time_management/model/TM_LevelContext.h"
#include "mechanics/time_management/model/TM_ModelHints.h"

namespace TimeManagement {

// The guidance's part of the model's level context: the hint manager's choices and the
// restock reward's type, which only the guidance knows. It keeps no state.
class TM_GuidanceForModel : public TM_ModelHints {
public:
    TM_GuidanceForModel() = default;
    explicit TM_GuidanceForModel(engine::World& /*world*/) {}

    OperativeTarget* HintOperativeTarget(TM_Order& order, Item& item, int& priority, bool& top) override;
    bool IsRestockReward(const Root::ROOT_MinigameReward* reward) override;
};

// The game's context for a world: the shell's parts and the guidance's hints, held by the world.
TM_LevelContext GameLevelContext(engine::World& world);

}  // namespace TimeManagement
