#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts the level rewards that pay premium currency: stars, critter and crown.
class AchievementEarnDiamonds : public MechanicAchievement {
public:
    std::string KindName() const override { return "AchievementEarnDiamonds"; }
    void SubscribeToEvents() override;
    // Every reward the saved story levels hold: up to three stars, the critter and the crown.
    int GetExpectedValue() const override;

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned);
};

}  // namespace TimeManagement
