/*
 * Adds the score of each bonus event to the count, whatever the bonus type or series size; zero
 * and negative scores are ignored.
 */
#include "progress/AchievementEarnCoinsForBonuses.h"


namespace Root {

void AchievementEarnCoinsForBonuses::SubscribeToEvents() {
    Listen(&ROOT_EventManager::BonusEarned, [this](TimeManagement::BonusType bonusType, int seriesSize, int score) {
        OnBonusEarned(bonusType, seriesSize, score);
    });
}

void AchievementEarnCoinsForBonuses::OnBonusEarned(TimeManagement::BonusType, int, int score) {
    if (score > 0) Score(score, true);
}

}  // namespace Root
