/*
 * Gathers the story achievements on its own object and answers questions about them as a group.
 * Init has to run first: with the list still empty, LoadAchievements changes nothing and
 * AllStoryAchievementsUnlocked is true. The list holds weak references, so each loop skips
 * achievements that no longer exist.
 */
#include "progress/StoryAchievementsConfig.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/StoryAchievement.h"

namespace Root {

void StoryAchievementsConfig::Init() {
    // Lets Init run again without listing an achievement twice.
    storyAchievements.clear();
    for (StoryAchievement* achievement : GetGameObject().GetComponents<StoryAchievement>()) {
        storyAchievements.emplace_back(achievement);
        achievement->Init();
    }
    _initialized = true;
}

void StoryAchievementsConfig::LoadAchievements() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Without a profile the achievements keep the state they had.
    if (!profile) return;
    const InsertionOrderedMap<std::string, int>& counts = profile->GetAchievements();
    const InsertionOrderedSet<std::string> seen = profile->GetSeenAchievements(true);
    for (const engine::Weak<StoryAchievement>& entry : storyAchievements)
        if (StoryAchievement* achievement = entry.Get()) {
            const auto found = counts.find(achievement->Type());
            // An achievement the slot does not know is loaded with 0 rather than skipped;
            // otherwise it would keep the count of the slot loaded before.
            achievement->LoadState(found == counts.end() ? 0 : found->second, seen.Contains(achievement->Type()));
        }
}

bool StoryAchievementsConfig::AllStoryAchievementsUnlocked() const {
    for (const engine::Weak<StoryAchievement>& entry : storyAchievements)
        if (const StoryAchievement* achievement = entry.Get(); achievement && !achievement->Complete()) return false;
    return true;
}

StoryAchievement* StoryAchievementsConfig::FindByTitle(const std::string& title) const {
    for (const engine::Weak<StoryAchievement>& entry : storyAchievements)
        if (StoryAchievement* achievement = entry.Get(); achievement && achievement->Title() == title) return achievement;
    return nullptr;
}

}  // namespace Root
