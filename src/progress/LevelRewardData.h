#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Root {

// One reward of a level's summary. The ids in use: "SummaryStar", "Critter", "Objective",
// "Diamond". Built as {id, amount, earned, isNewlyEarned}; newly earned is set later.
struct LevelRewardEntity {
    std::string ID;
    int Amount = 0;
    bool IsEarned = false;
    bool IsNewlyEarned = false;
    std::shared_ptr<LevelRewardEntity> AdditionalReward;

    void SetAmount(int amount) { Amount = amount; }
    void EntityEarned() { IsEarned = true; }
    void EntityNewlyEarned() {
        IsEarned = true;
        IsNewlyEarned = true;
    }
    // A second call replaces the first.
    void AddAdditionalReward(const LevelRewardEntity& entity) {
        AdditionalReward = std::make_shared<LevelRewardEntity>(entity);
    }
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
    // The premium currency this completion credited.
    int CoinsGathered = 0;

    void InitRewards() {
        MainRewards.clear();
        BonusRewards.clear();
        AdditionalRewards.clear();
    }
    void AddGatheredCoins(int coins) { CoinsGathered += coins; }
    void SetScore(int score) { Score = score; }
    void AddMainReward(const LevelRewardEntity& entity) { MainRewards.push_back(entity); }
    void AddBonusReward(const LevelRewardEntity& entity) { BonusRewards.push_back(entity); }
    void AddAdditionalReward(const LevelRewardEntity& entity) { AdditionalRewards.push_back(entity); }
};

}  // namespace Root
