#pragma once
#include <memory>
#include <string>

#include "framework/BasePlayerProfile.h"

namespace Root {
class LevelRewardData;
}

namespace Match3 {

// Records a duel's result: a won duel writes the played difficulty into the level's first
// star; the coins won (the main gameplay's score) go into the rewards and, once per level,
// into the wallet's "virtual_currency".
class M3_PlayerProfile : public Mechanics::BasePlayerProfile {
public:
    static inline const std::string COINS_RESOURCE = "virtual_currency";
    static inline const std::string COINS_SOURCE_PREFIX = "Match3Reward_";

    // Set by the debug tools for the rewards of a level they complete: the duel counts as
    // won at medium difficulty, whatever the level manager holds.
    bool debugCompletion = false;

    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) override;

    virtual void HandleSideObjectives(const std::string& /*levelName*/, Root::LevelRewardData& /*rewards*/) {}
    virtual void HandleMainObjective(const std::string& levelName, Root::LevelRewardData& rewards);
    virtual void HandleAdditionalRewards(const std::string& /*levelName*/, Root::LevelRewardData& /*rewards*/) {}
    void HandleResultScore(const std::string& levelName, Root::LevelRewardData& rewards);
};

}  // namespace Match3
