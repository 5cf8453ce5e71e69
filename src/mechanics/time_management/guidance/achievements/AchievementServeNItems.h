#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts served items of the listed names; a name listed twice counts twice.
class AchievementServeNItems : public MechanicAchievement {
public:
    std::vector<std::string> itemNames;

    std::string KindName() const override { return "AchievementServeNItems"; }
    void SubscribeToEvents() override;
    // The base key, then each listed name.
    std::string GetAchievementType() const override;
    bool ApplySettings(const Root::AchievementRow& row, std::string& problem) override;

    void OnOrderService(TM_Operative* operative, TM_Order* order, const std::vector<Item*>& servedItems);
};

}  // namespace TimeManagement
