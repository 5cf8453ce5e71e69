#pragma once
#include <string>
#include <vector>

#include "core/BonusType.h"
#include "progress/Achievement.h"

namespace Root {

// Counts bonuses of one type.
class AchievementGetBonuses : public Achievement {
public:
    TimeManagement::BonusType bonusType = TimeManagement::BonusType::Critter;

    std::string ClassName() const override { return "AchievementGetBonuses"; }
    void SubscribeToEvents() override;
    std::string GetAchievementType() const override;
    bool ApplySettings(const AchievementRow& row, std::string& problem) override;

    void OnBonusEarned(TimeManagement::BonusType type, int seriesSize, int score);
};

}  // namespace Root
