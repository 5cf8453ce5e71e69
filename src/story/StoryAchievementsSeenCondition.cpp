/*
 * Asks the gameplay for the achievement type behind the argument, looks it up among the profile's
 * seen achievements and compares the result with the expected value.
 */
#include "story/StoryAchievementsSeenCondition.h"

#include "core/Reach.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/IStoryGameplay.h"

namespace Root {

bool StoryAchievementsSeenCondition::Check() const {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Without a profile nothing counts as seen, so this equals comparing false with the expected
    // value.
    if (!profile) return !ExpectedValue();
    const auto seen = profile->GetSeenAchievements(true);
    IStoryGameplay* game = Reach<IStoryGameplay>();
    const std::optional<std::string> type = game ? game->StoryAchievementType(Argument()) : std::nullopt;
    bool found = false;
    if (type) {
        found = seen.Contains(*type);
    } else {
        for (const std::string& id : seen)
            if (id.starts_with(STORY_ACHIEVEMENTS_PREFIX)) {
                found = true;
                break;
            }
    }
    return found == ExpectedValue();
}

}  // namespace Root
