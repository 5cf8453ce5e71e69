#pragma once
#include <string>

#include "core/State.h"

namespace Root {

// The story-achievements screen, pushed above the map; the back key pops it.
class StoryAchievementsState : public State {
public:
    static inline const std::string STORY_ACHIEVEMENTS_SCENE_NAME = "story_achievements";

    engine::Routine Init() override;
    void Clear() override;
    void OnTransition() override;
};

}  // namespace Root
