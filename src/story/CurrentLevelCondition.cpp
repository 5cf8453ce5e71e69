/*
 * Compares two level records by address: the argument and the launcher's ID match when the profile
 * resolves both to one record, and an unknown argument fails.
 */
#include "story/CurrentLevelCondition.h"

#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

bool CurrentLevelCondition::Check() const {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!profile || !launcher) return false;
    const ROOT_LevelData* named = profile->GetLevelData(Argument());
    return named && named == profile->GetLevelData(launcher->LevelID());
}

}  // namespace Root
