#pragma once
#include "minigames/ROOT_MinigameReward.h"

namespace Root {

// No star timer and nothing granted: the run only tells the story.
class ROOT_StoryBasedReward : public ROOT_MinigameReward {
public:
    using ROOT_MinigameReward::Init;
    void ConnectMinigame(ROOT_Minigame& /*minigame*/) override {}
    bool BasedOnTime() const override { return false; }
};

}  // namespace Root
