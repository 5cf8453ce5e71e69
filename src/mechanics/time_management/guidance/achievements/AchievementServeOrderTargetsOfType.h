#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts paying customers who visited an order target of one type.
class AchievementServeOrderTargetsOfType : public MechanicAchievement {
public:
    TM_OrderTarget::Type orderTargetType = TM_OrderTarget::Type::Default;

    std::string KindName() const override { return "AchievementServeOrderTargetsOfType"; }
    void SubscribeToEvents() override;
    bool ApplySettings(const Root::AchievementRow& row, std::string& problem) override;

    void OnCustomerPaid(TM_Customer* customer);
};

}  // namespace TimeManagement
