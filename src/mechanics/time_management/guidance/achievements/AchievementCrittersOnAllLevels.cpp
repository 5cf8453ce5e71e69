/*
 * Scores one point for a level completion whose coin list marks the critter as earned. The level
 * id and the first-completion flag are ignored, so the coin list alone decides whether a replay
 * counts.
 */
#include "mechanics/time_management/guidance/achievements/AchievementCrittersOnAllLevels.h"

#include "mechanics/time_management/shell/TM_LevelCoins.h"

namespace TimeManagement {

void AchievementCrittersOnAllLevels::SubscribeToEvents() {
    Listen(&Root::ROOT_EventManager::LevelComplete,
           [this](const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) {
               OnLevelComplete(levelId, firstComplete, coinsEarned);
           });
}

void AchievementCrittersOnAllLevels::OnLevelComplete(const std::string&, bool, const std::vector<bool>& coinsEarned) {
    if (TM_LevelCoins::Earned(coinsEarned, TM_LevelCoins::Critter)) Score(1, true);
}

}  // namespace TimeManagement
