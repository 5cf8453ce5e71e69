#pragma once
#include <string>
#include <vector>

#include "core/BonusType.h"
#include "progress/Achievement.h"

namespace Root {

// Counts the score of every bonus earned.
class AchievementEarnCoinsForBonuses : public Achievement {
public:
    std::string ClassName() const override { return "AchievementEarnCoinsForBonuses"; }
    void SubscribeToEvents() override;

    void OnBonusEarned(TimeManagement::BonusType bonusType, int seriesSize, int score);
};

}  // namespace Root
