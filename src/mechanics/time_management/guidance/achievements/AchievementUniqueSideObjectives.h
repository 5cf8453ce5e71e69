#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts levels completed with their side-objective crown earned in that play.
class AchievementUniqueSideObjectives : public MechanicAchievement {
public:
    std::string KindName() const override { return "AchievementUniqueSideObjectives"; }
    void SubscribeToEvents() override;
    // Saved story levels whose crown was earned.
    int GetExpectedValue() const override;

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned);
};

}  // namespace TimeManagement
