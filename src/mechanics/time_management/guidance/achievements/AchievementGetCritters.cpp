/*
 * Scores one point per critter-found event, and can recount the total from the save by walking the
 * story levels and testing the mechanic's record of each.
 */
#include "mechanics/time_management/guidance/achievements/AchievementGetCritters.h"

#include "core/Reach.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace TimeManagement {

void AchievementGetCritters::SubscribeToEvents() {
    ListenBus(&TM_EventManager::CritterFound, [this](const std::string& levelId) { OnCritterFound(levelId); });
}

int AchievementGetCritters::GetExpectedValue() const {
    const TM_PlayerProfile* mechanic = Root::Reach<TM_PlayerProfile>();
    // Without a mechanic profile the recount is 0, as for a save with no critters.
    if (!mechanic) return 0;
    int expected = 0;
    ForEachStoryLevel([&](const std::string& levelId, const Root::ROOT_LevelData&) {
        if (Root::ROOT_PlayerProfile::IsLevelML(levelId)) return;
        // Critter 0 already counts as found; a negative value or a missing record does not.
        if (const TM_LevelData* own = mechanic->GetLevelData(levelId); own && own->critter >= 0) ++expected;
    });
    return expected;
}

void AchievementGetCritters::OnCritterFound(const std::string&) { Score(1, true); }

}  // namespace TimeManagement
