/*
 * Adds one for each LevelComplete event that LevelWon accepts and clears the count at every
 * NewDay, however long the player was away.
 */
#include "progress/AchievementWinLevelsInDay.h"


namespace Root {

void AchievementWinLevelsInDay::SubscribeToEvents() {
    Listen(&ROOT_EventManager::LevelComplete,
           [this](const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) {
               OnLevelComplete(levelId, firstComplete, coinsEarned);
           });
    Listen(&ROOT_EventManager::NewDay, [this](bool beenAwayMoreThanResetCap) { OnNewDay(beenAwayMoreThanResetCap); });
}

void AchievementWinLevelsInDay::OnLevelComplete(const std::string&, bool firstComplete, const std::vector<bool>&) {
    // LevelComplete can also report a play that was not won, so LevelWon decides.
    if (LevelWon(firstComplete)) Score(1, true);
}

void AchievementWinLevelsInDay::OnNewDay(bool) { ResetCount(true); }

}  // namespace Root
