#include "story/LevelFinishedCondition.h"

#include "core/Reach.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

bool LevelFinishedCondition::Check() const {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return false;
    if (Argument() == AllLevels) {
        // "levComp([all])": every known level completed; "levNotComp([all])": at least one is
        // not. A profile that knows no level has completed none.
        bool all = true, any = false;
        for (auto& [id, level] : profile->AllLevelsDatas()) {
            if (!level) continue;
            any = true;
            all = all && level->RootData().completed;
        }
        const bool allCompleted = any && all;
        return ExpectedValue() ? allCompleted : !allCompleted;
    }
    const ROOT_LevelData* level = profile->GetLevelData(Argument());
    return level && level->completed == ExpectedValue();
}

}  // namespace Root
