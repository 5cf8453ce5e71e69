#pragma once
#include "minigames/ROOT_MinigameReward.h"

namespace Root {

// The run's score (stars kept times score per star) is added to the level's score.
class ROOT_CoinReward : public ROOT_MinigameReward {
public:
    using ROOT_MinigameReward::Init;
    void ConnectMinigame(ROOT_Minigame& minigame) override;
    void Apply() override;
    bool ToggleStars() const override { return true; }
    bool IsCurrencyBased() const override { return true; }
};

}  // namespace Root
