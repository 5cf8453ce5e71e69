#include "progress/AchievementsConfig.h"

#include "core/FindCached.h"
#include "progress/Achievement.h"
#include "progress/AchievementsSheet.h"

namespace Root {

AchievementsConfig* AchievementsConfig::Current() {
    static FindSlot<AchievementsConfig> slot;
    return FindCached(slot);
}

}  // namespace Root
