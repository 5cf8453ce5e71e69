#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"

#include "core/Reach.h"
#include "engine/core/World.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/guidance/TM_RestockReward.h"
#include "mechanics/time_management/shell/TM_ShellForModel.h"

namespace TimeManagement {

// The tap controller ranks its targets by what the hints would use.
OperativeTarget* TM_GuidanceForModel::HintOperativeTarget(TM_Order& order, Item& item, int& priority, bool& top) {
    TM_HintManager* hints = Root::Reach<TM_HintManager>();
    return hints ? hints->GetOperativeTarget(order, &item, priority, top) : nullptr;
}

// The model asks whether its launcher's reward is this kind; only the screens know the type.
bool TM_GuidanceForModel::IsRestockReward(const Root::ROOT_MinigameReward* reward) {
    return dynamic_cast<const TM_RestockReward*>(reward) != nullptr;
}

TM_LevelContext GameLevelContext(engine::World& world) {
    TM_ShellForModel& shell = world.Module<TM_ShellForModel>();
    TM_GuidanceForModel& guidance = world.Module<TM_GuidanceForModel>();
    return TM_LevelContext{shell, shell, shell, shell, shell, shell, shell, shell, guidance};
}

}  // namespace TimeManagement
