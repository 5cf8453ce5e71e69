#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts items picked up by the workers; only the listed ones when the list is not empty.
class AchievementPickUpNItems : public MechanicAchievement {
public:
    std::vector<std::string> itemNames;

    std::string KindName() const override { return "AchievementPickUpNItems"; }
    void SubscribeToEvents() override;
    bool ApplySettings(const Root::AchievementRow& row, std::string& problem) override;

    void OnItemPicked(TM_Operative* operative, Item* item);
};

}  // namespace TimeManagement
