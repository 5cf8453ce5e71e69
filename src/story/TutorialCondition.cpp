/*
 * Answers the repeated-completion conditions from the star entries in the player's profile.
 */
#include "story/TutorialCondition.h"

#include "core/Reach.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

bool TutorialCondition::Check() const {
    size_t entry = 0;
    if (conditionType_ == ConditionType::LevelCompletedTwoTimes) entry = 1;
    else if (conditionType_ == ConditionType::LevelCompletedThreeTimes) entry = 2;
    else return false;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_LevelData* level = profile ? profile->GetLevelData(argument_) : nullptr;
    // For two completions entry is 1: stars {3, 0} passes, since zero counts, while {3, -1} or {3}
    // fails.
    return level && level->stars.size() > entry && level->stars[entry] >= 0;
}

}  // namespace Root
