/*
 * Checks how a reward turns into flying icons: how many start for a given quantity, and which
 * premium content becomes a reward at all. A flight stub is registered as the service the manager
 * launches through, so each launch only raises a counter. AnimateReward returns its count at once
 * while the launches come later, so the tests step the world before they read the counter.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/IRewardFlight.h"
#include "core/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progress/PlayerReward.h"
#include "ui/ROOT_RewardManager.h"

namespace {

using Root::PlayerReward;
using Root::RewardType;

// Counts the icons launched instead of flying them.
class CountingFlight : public Root::IRewardFlight {
public:
    int launched = 0;
    // The callback is dropped, so nothing that waits for an icon to land runs here.
    bool FlyRewardOnTop(engine::GameObject*, engine::Vec3, engine::Vec3, std::function<void()>, const engine::Sprite&, bool,
                        Root::FlyingFadeType) override {
        ++launched;
        return true;
    }
};

class RewardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root::Provide<Root::IRewardFlight>(&flight_);
        manager_ = world_.CreateObject("RewardManager")->AddComponent<Root::ROOT_RewardManager>();
        manager_->Init();
    }
    // Real time passes for the one-every-0.1-seconds launches.
    void Run(float seconds) {
        // Ten icons 0.1 seconds apart need about one second, so a run of 2.0 seconds, about 40
        // steps, leaves room for more than ten to show up.
        for (float t = 0; t < seconds; t += 0.05f) world_.Step(0.05f);
    }

    engine::World world_;
    CountingFlight flight_;
    Root::ROOT_RewardManager* manager_ = nullptr;
};

TEST_F(RewardManagerTest, AtMostTheLimitOfIconsFlyForOneReward) {
    struct Case {
        const char* quantity;
        int flown;
    };
    // Quantities are text: 25 is capped at 10, while zero, negative, non-numeric and empty text
    // start no icon.
    const Case cases[] = {{"25", 10}, {"10", 10}, {"4", 4}, {"0", 0}, {"-3", 0}, {"many", 0}, {"", 0}};
    for (const Case& c : cases) {
        flight_.launched = 0;
        const int started = manager_->AnimateReward(PlayerReward{{}, c.quantity, {}, RewardType::PremiumCurrency}, {});
        EXPECT_EQ(started, c.flown) << c.quantity;
        Run(2.0f);
        EXPECT_EQ(flight_.launched, c.flown) << c.quantity;
    }
}

TEST_F(RewardManagerTest, OnlyPremiumContentBecomesRewards) {
    const std::vector<PlayerReward> rewards = manager_->GetRewardsByPremiumContent({{"PC", 5}, {"CC", 2}});
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].rewardQuantity, "5");
    EXPECT_EQ(rewards[0].rewardType, RewardType::PremiumCurrency);
    flight_.launched = 0;
    manager_->AnimateRewards(rewards, {});
    Run(1.0f);
    EXPECT_EQ(flight_.launched, 5);
    EXPECT_TRUE(manager_->GetRewardsByPremiumContent({{"CC", 3}}).empty());
}

}  // namespace
