#pragma once
#include <memory>
#include <string>

#include "framework/BasePlayerProfile.h"

namespace Root {
class LevelRewardData;
}

namespace Merge {

class MRG_LevelData;

// Records a merge level's result: the objectives reached into the saved level, the gathered
// coins into the reward record and, once per level, into the wallet's "virtual_currency".
class MRG_PlayerProfile : public Mechanics::BasePlayerProfile {
public:
    static inline const std::string COINS_RESOURCE = "virtual_currency";
    static inline const std::string COINS_SOURCE_PREFIX = "MergeReward_";

    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) override;

    // Each reached side objective writes the played difficulty into its sideObjectives entry.
    virtual void HandleSideObjectives(const std::string& levelName, Root::LevelRewardData& rewards);
    // A reached main objective writes the played difficulty into the level's first star.
    virtual void HandleMainObjective(const std::string& levelName, Root::LevelRewardData& rewards);
    virtual void HandleAdditionalRewards(const std::string& /*levelName*/, Root::LevelRewardData& /*rewards*/) {}

    // The selected slot's merge record of the level; none when the level has none.
    static MRG_LevelData* GetLevelData(const std::string& levelName);
};

}  // namespace Merge
