#include "progress/AchievementWinLevelsInRow.h"


namespace Root {

void AchievementWinLevelsInRow::SubscribeToEvents() {
    Listen(&ROOT_EventManager::LevelComplete,
           [this](const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) {
               OnLevelComplete(levelId, firstComplete, coinsEarned);
           });
    Listen(&ROOT_EventManager::LevelFailed, [this](const std::string& levelId) { OnLevelFailed(levelId); });
}

void AchievementWinLevelsInRow::OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>&) {
    // A play that was recorded but not won breaks the row, also when the player retries
    // (which raises no LevelFailed).
    if (LevelWon(firstComplete)) Score(1, true);
    else OnLevelFailed(levelId);
}

void AchievementWinLevelsInRow::OnLevelFailed(const std::string&) { ResetCount(true); }

}  // namespace Root
