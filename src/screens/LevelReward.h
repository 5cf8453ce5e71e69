#pragma once
#include "engine/core/Weak.h"
#include "progress/LevelRewardData.h"

namespace Root {

class RewardPlaceHolder;

// One reward shown on a screen: the reward and the placeholder that shows it.
struct LevelReward {
    LevelRewardEntity rewardData;
    engine::Weak<RewardPlaceHolder> rewardObj;
};

}  // namespace Root
