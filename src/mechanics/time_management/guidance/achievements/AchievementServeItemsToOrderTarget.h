#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts successful orders of customers who visited an order target of one type (or all orders).
class AchievementServeItemsToOrderTarget : public MechanicAchievement {
public:
    bool countAllOrderTargets = false;
    TM_OrderTarget::Type orderTargetType = TM_OrderTarget::Type::Default;

    std::string KindName() const override { return "AchievementServeItemsToOrderTarget"; }
    void SubscribeToEvents() override;
    bool ApplySettings(const Root::AchievementRow& row, std::string& problem) override;

    void OnOrderComplete(TM_Order* order, bool success);
};

}  // namespace TimeManagement
