/*
 * Scores a point when a completion reports the side-objective coin as earned, and can recount the
 * total from the save. The recount needs only the shared level records, not the mechanic's
 * profile.
 */
#include "mechanics/time_management/guidance/achievements/AchievementUniqueSideObjectives.h"

#include "mechanics/time_management/shell/TM_LevelCoins.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace TimeManagement {

void AchievementUniqueSideObjectives::SubscribeToEvents() {
    Listen(&Root::ROOT_EventManager::LevelComplete,
           [this](const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) {
               OnLevelComplete(levelId, firstComplete, coinsEarned);
           });
}

int AchievementUniqueSideObjectives::GetExpectedValue() const {
    int expected = 0;
    ForEachStoryLevel([&](const std::string& levelId, const Root::ROOT_LevelData& record) {
        // A diamond of 0 or more is an earned crown, -1 is not. Levels that IsLevelML accepts are
        // left out whatever they hold.
        if (!Root::ROOT_PlayerProfile::IsLevelML(levelId) && record.diamond >= 0) ++expected;
    });
    return expected;
}

void AchievementUniqueSideObjectives::OnLevelComplete(const std::string&, bool, const std::vector<bool>& coinsEarned) {
    if (TM_LevelCoins::Earned(coinsEarned, TM_LevelCoins::SideObjective)) Score(1, true);
}

}  // namespace TimeManagement
