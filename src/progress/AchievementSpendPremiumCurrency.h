/*
 * Declares an Achievement kind fed by an event with an amount and two texts; its ClassName equals
 * the name AchievementsConfig registers it under.
 */
#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts premium currency spent.
class AchievementSpendPremiumCurrency : public Achievement {
public:
    std::string ClassName() const override { return "AchievementSpendPremiumCurrency"; }
    void SubscribeToEvents() override {}  // TODO(ach)

    void OnPremiumCurrencySpent(int amount, const std::string& targetType, const std::string& target) { (void)amount; (void)targetType; (void)target; }  // TODO(ach)
};

}  // namespace Root
