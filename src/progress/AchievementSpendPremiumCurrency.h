#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts premium currency spent.
class AchievementSpendPremiumCurrency : public Achievement {
public:
    std::string ClassName() const override { return "AchievementSpendPremiumCurrency"; }
    void SubscribeToEvents() override;

    void OnPremiumCurrencySpent(int amount, const std::string& targetType, const std::string& target);
};

}  // namespace Root
