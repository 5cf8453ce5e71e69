#pragma once
#include <string>

#include "story/TutorialCondition.h"

namespace Root {

// Whether the player has seen the story achievement titled by the argument (with no such
// achievement: any story achievement), compared with the expected value.
class StoryAchievementsSeenCondition : public TutorialCondition {
public:
    static inline const std::string STORY_ACHIEVEMENTS_PREFIX = "StoryAchievement";

    bool Check() const override;
    std::string Name() const override { return "StoryAchievementsSeenCondition"; }
};

}  // namespace Root
