#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "progress/PlayerReward.h"

namespace engine {
class GameObject;
}

namespace Root {

// Flies reward icons to the currency counters, one every timeBetweenSendingRewards seconds of
// real time.
class ROOT_RewardManager : public engine::Component {
public:
    // --- Scene fields ---
    float timeBetweenSendingRewards = 0.1f;
    engine::Weak<engine::GameObject> flyingRewardPrefab;

    void Init() {}  // TODO(collect)
    bool Initialized() const { return initialized_; }
    // At most this many icons fly for one reward.
    virtual int GetFlyingObjectsToSpawnLimit(RewardType rewardType) const {
        (void)rewardType;
        return 0;  // TODO(collect)
    }
    // One premium reward per "PC" entry (premium icon, the count, the counter's position);
    // other codes give nothing.
    std::vector<PlayerReward> GetRewardsByPremiumContent(const std::map<std::string, int>& content) {
        (void)content;
        return {};  // TODO(collect)
    }
    void AnimateRewards(const std::vector<PlayerReward>& rewards, engine::Vec3 from) {
        (void)rewards, (void)from;  // TODO(collect)
    }
    // Flies the smaller of the reward's quantity and the type's limit; that count.
    int AnimateReward(const PlayerReward& reward, engine::Vec3 from) {
        (void)reward, (void)from;
        return 0;  // TODO(collect)
    }

private:
    bool initialized_ = false;
};

}  // namespace Root
