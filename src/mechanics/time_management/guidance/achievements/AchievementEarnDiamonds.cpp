/*
 * Scores level rewards in two ways: live, by adding the number of coins a completion reports as
 * earned, and from the save, by recounting the rewards of the stored story levels. The recount
 * joins two records per level, the mechanic's own for the critter and the shared one for crown and
 * stars.
 */
#include "mechanics/time_management/guidance/achievements/AchievementEarnDiamonds.h"

#include "core/Reach.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/shell/TM_LevelCoins.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace TimeManagement {

void AchievementEarnDiamonds::SubscribeToEvents() {
    Listen(&Root::ROOT_EventManager::LevelComplete,
           [this](const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) {
               OnLevelComplete(levelId, firstComplete, coinsEarned);
           });
}

int AchievementEarnDiamonds::GetExpectedValue() const {
    const TM_PlayerProfile* mechanic = Root::Reach<TM_PlayerProfile>();
    if (!mechanic) return 0;
    int expected = 0;
    ForEachStoryLevel([&](const std::string& levelId, const Root::ROOT_LevelData& record) {
        if (Root::ROOT_PlayerProfile::IsLevelML(levelId)) return;
        const TM_LevelData* own = mechanic->GetLevelData(levelId);
        // A level the mechanic has no record of is skipped whole, its stars and crown included.
        if (!own) return;
        // Zero or more means earned: critter 0, diamond -1 and stars {2, 0, -1} add 1 + 0 + 2 = 3.
        expected += own->critter >= 0 ? 1 : 0;
        expected += record.diamond >= 0 ? 1 : 0;
        // Only the three stars a level has pay; a longer saved list pays no more.
        for (size_t i = 0; i < record.stars.size() && i < 3; ++i) expected += record.stars[i] >= 0 ? 1 : 0;
    });
    return expected;
}

void AchievementEarnDiamonds::OnLevelComplete(const std::string&, bool, const std::vector<bool>& coinsEarned) {
    if (const int earned = TM_LevelCoins::CountEarned(coinsEarned); earned > 0) Score(earned, true);
}

}  // namespace TimeManagement
