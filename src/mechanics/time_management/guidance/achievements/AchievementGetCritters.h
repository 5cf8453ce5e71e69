#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts critters found.
class AchievementGetCritters : public MechanicAchievement {
public:
    std::string KindName() const override { return "AchievementGetCritters"; }
    void SubscribeToEvents() override;
    // Saved story levels whose critter was found.
    int GetExpectedValue() const override;

    void OnCritterFound(const std::string& levelId);
};

}  // namespace TimeManagement
