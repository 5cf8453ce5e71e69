/*
 * Scores one point for each earned bonus whose type equals bonusType, whatever its series size or
 * score. The type is part of the key, so ApplySettings has to run before Init.
 */
#include "progress/AchievementGetBonuses.h"

#include "progress/AchievementsSheet.h"

namespace Root {

void AchievementGetBonuses::SubscribeToEvents() {
    Listen(&ROOT_EventManager::BonusEarned, [this](TimeManagement::BonusType type, int seriesSize, int score) {
        OnBonusEarned(type, seriesSize, score);
    });
}

std::string AchievementGetBonuses::GetAchievementType() const {
    return Achievement::GetAchievementType() + "_" + TimeManagement::BonusTypeName(bonusType);
}

bool AchievementGetBonuses::ApplySettings(const AchievementRow& row, std::string& problem) {
    // An empty cell keeps the type already set.
    if (row.bonusType.empty()) return true;
    // The search ends at TipForOrder, so an enum value placed after it could not be chosen from a
    // sheet.
    for (int i = 0; i <= static_cast<int>(TimeManagement::BonusType::TipForOrder); ++i)
        if (row.bonusType == TimeManagement::BonusTypeName(static_cast<TimeManagement::BonusType>(i))) {
            bonusType = static_cast<TimeManagement::BonusType>(i);
            return true;
        }
    problem = "unknown bonus type \"" + row.bonusType + "\"";
    return false;
}

void AchievementGetBonuses::OnBonusEarned(TimeManagement::BonusType type, int, int) {
    if (type == bonusType) Score(1, true);
}

}  // namespace Root
