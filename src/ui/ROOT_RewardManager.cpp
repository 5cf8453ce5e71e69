/*
 * Turns premium content into reward records and starts the routines that fly their icons.
 * GetRewardsByPremiumContent stores each count as text, and AnimateReward parses that text back to
 * decide how many icons to launch from a given point to the record's target position.
 */
#include "ui/ROOT_RewardManager.h"

#include <algorithm>
#include <charconv>

#include "core/Extensions.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "progress/ROOT_PurchaseManager.h"
#include "ui/ROOT_CurrencyCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// The whole text must be a number: "12" gives 12, while "12x", " 5", an empty text or a value too
// big for int gives 0. "-3" parses as -3, which AnimateReward then rejects.
int WholeNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

int ROOT_RewardManager::GetFlyingObjectsToSpawnLimit(RewardType /*rewardType*/) const { return 10; }

std::vector<PlayerReward> ROOT_RewardManager::GetRewardsByPremiumContent(const std::map<std::string, int>& content) {
    std::vector<PlayerReward> rewards;
    ROOT_PurchaseManager* purchases = Reach<ROOT_PurchaseManager>();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ROOT_CurrencyCanvas* canvas = ui ? ui->currencyCanvas.Get() : nullptr;
    for (const auto& [code, count] : content) {
        if (code != ROOT_PurchaseManager::PREMIUM_CURRENCY_CODE) continue;
        // Without a purchase manager or a canvas the reward is still returned, with an empty
        // sprite or a default position.
        rewards.push_back({purchases ? purchases->GetSpriteForCurrency(PriceCurrency::Premium) : engine::Sprite{},
                           std::to_string(count), canvas ? canvas->GetPremiumCurrencyObjectPosition() : engine::Vec3{},
                           RewardType::PremiumCurrency});
    }
    return rewards;
}

void ROOT_RewardManager::AnimateRewards(const std::vector<PlayerReward>& rewards, engine::Vec3 from) {
    for (const PlayerReward& reward : rewards) AnimateReward(reward, from);
}

int ROOT_RewardManager::AnimateReward(const PlayerReward& reward, engine::Vec3 from) {
    // With the limit of 10, "250" flies 10 icons and "3" flies 3.
    const int count = std::min(WholeNumber(reward.rewardQuantity), GetFlyingObjectsToSpawnLimit(reward.rewardType));
    if (count <= 0) return 0;
    StartRoutine(Extensions::PlayRewardAnimation(flyingRewardPrefab.Get(), count, timeBetweenSendingRewards, from,
                                                 reward.rewardTargetPosition, nullptr, reward.rewardIcon, false,
                                                 FlyingFadeType::None));
    return count;
}

}  // namespace Root
