#pragma once
#include <utility>
#include <vector>

#include "progress/LevelRewardData.h"

namespace Root {

// The rewards a briefing lists, as a mechanic may gather them.
class BriefingData {
public:
    std::vector<LevelRewardEntity> MainRewards;
    std::vector<LevelRewardEntity> SideRewards;
    std::vector<LevelRewardEntity> AdditionalRewards;

    void AddMainReward(LevelRewardEntity entity) { MainRewards.push_back(std::move(entity)); }
    void AddSideReward(LevelRewardEntity entity) { SideRewards.push_back(std::move(entity)); }
    void AddAdditionalReward(LevelRewardEntity entity) { AdditionalRewards.push_back(std::move(entity)); }
};

}  // namespace Root
