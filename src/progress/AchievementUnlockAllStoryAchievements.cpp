#include "progress/AchievementUnlockAllStoryAchievements.h"

#include "core/Reach.h"
#include "progress/StoryAchievementsConfig.h"

namespace Root {

void AchievementUnlockAllStoryAchievements::SubscribeToEvents() {
    Listen(&ROOT_EventManager::StoryAchievementUnlocked, [this](const std::string& title) { OnStoryAchievementUnlocked(title); });
}

void AchievementUnlockAllStoryAchievements::OnStoryAchievementUnlocked(const std::string&) {
    // A configuration not started yet has listed none, which would read as all complete.
    const StoryAchievementsConfig* config = Reach<StoryAchievementsConfig>();
    if (config && config->Initialized() && config->AllStoryAchievementsUnlocked()) Score(1, true);
}

}  // namespace Root
