/*
 * Holds the one bonus type an achievement counts, together with the class name that goes into its
 * type key.
 */
#pragma once
#include <string>
#include <vector>

#include "core/BonusType.h"
#include "progress/Achievement.h"

namespace Root {

// Counts bonuses of one type.
class AchievementGetBonuses : public Achievement {
public:
    // Critter remains when neither a sheet row nor a registered field sets another type.
    TimeManagement::BonusType bonusType = TimeManagement::BonusType::Critter;

    std::string ClassName() const override { return "AchievementGetBonuses"; }
    void SubscribeToEvents() override {}  // TODO(ach)
    std::string GetAchievementType() const override { return {}; }  // TODO(ach)
    bool ApplySettings(const AchievementRow& row, std::string& problem) override { (void)row; (void)problem; return true; }  // TODO(ach)

    void OnBonusEarned(TimeManagement::BonusType type, int seriesSize, int score) { (void)type; (void)seriesSize; (void)score; }  // TODO(ach)
};

}  // namespace Root
