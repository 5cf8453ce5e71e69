/*
 * Enters the story achievement and its configuration in the global component registry; lockedIcon
 * is the one field registered here, on top of the Achievement base.
 */
#include "progress/StoryAchievementComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progress/StoryAchievement.h"
#include "progress/StoryAchievementsConfig.h"

namespace Root {

void RegisterStoryAchievementComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<StoryAchievement>("StoryAchievement").Base<Achievement>().Field("lockedIcon", &StoryAchievement::lockedIcon);
    r.Register<StoryAchievementsConfig>("StoryAchievementsConfig");
}

}  // namespace Root
