#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Root {

// One reward of a level's summary. The ids in use: "SummaryStar", "Critter", "Objective",
// "Diamond".
struct LevelRewardEntity {
    std::string ID;
    int Amount = 0;
    bool IsEarned = false;
    bool IsNewlyEarned = false;
    std::shared_ptr<LevelRewardEntity> AdditionalReward;
};

// What a finished level hands to the summary: plain data, never saved.
class LevelRewardData {
public:
    LevelRewardData() = default;
    explicit LevelRewardData(int score) : Score(score) {}

    std::vector<LevelRewardEntity> MainRewards;
    std::vector<LevelRewardEntity> BonusRewards;
    std::vector<LevelRewardEntity> AdditionalRewards;
    int Score = 0;
    int CoinsGathered = 0;

    void InitRewards() {
        MainRewards.clear();
        BonusRewards.clear();
        AdditionalRewards.clear();
    }
};

}  // namespace Root
