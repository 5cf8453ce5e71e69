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
    void SubscribeToEvents() override {}  // TODO(ach)

    void OnBonusEarned(TimeManagement::BonusType bonusType, int seriesSize, int score) { (void)bonusType; (void)seriesSize; (void)score; }  // TODO(ach)
};

}  // namespace Root
