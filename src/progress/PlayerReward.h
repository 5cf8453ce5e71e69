#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Root {

enum class RewardType : int { None = 0, VirtualCurrency = 1, PremiumCurrency = 2, Booster = 3, InfiniteLife = 4 };

// One reward a popup lists: its picture, its amount as shown and where it flies to.
struct PlayerReward {
    engine::Sprite rewardIcon;
    std::string rewardQuantity;
    engine::Vec3 rewardTargetPosition{};
    RewardType rewardType = RewardType::None;
};

}  // namespace Root
