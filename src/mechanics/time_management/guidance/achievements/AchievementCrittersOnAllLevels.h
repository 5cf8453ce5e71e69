#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts levels completed with their critter reward earned in that play.
class AchievementCrittersOnAllLevels : public MechanicAchievement {
public:
    std::string KindName() const override { return "AchievementCrittersOnAllLevels"; }
    void SubscribeToEvents() override;

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned);
};

}  // namespace TimeManagement
