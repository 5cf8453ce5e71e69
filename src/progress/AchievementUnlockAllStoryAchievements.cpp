#include "progress/AchievementUnlockAllStoryAchievements.h"


namespace Root {

void AchievementUnlockAllStoryAchievements::SubscribeToEvents() {
    Listen(&ROOT_EventManager::StoryAchievementUnlocked, [this](const std::string& title) { OnStoryAchievementUnlocked(title); });
}

void AchievementUnlockAllStoryAchievements::OnStoryAchievementUnlocked(const std::string&) {
    if (AllStoryAchievementsUnlocked && AllStoryAchievementsUnlocked()) Score(1, true);
}

}  // namespace Root
