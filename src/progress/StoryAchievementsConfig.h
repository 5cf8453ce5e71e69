#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class StoryAchievement;

// The story achievements of the "config" scene: every StoryAchievement component on this
// component's own object, in component order. Kept apart from the other achievements: they
// have their own screen, their own unlock event and the map's badge leaves them out.
class StoryAchievementsConfig : public engine::Component {
public:
    std::vector<engine::Weak<StoryAchievement>> storyAchievements;

    // Start-up: collects the story achievements of this object, in component order, and
    // initialises each (its key; story achievements subscribe to nothing).
    void Init();
    bool Initialized() const { return _initialized; }
    // Every slot preparation: each one's count and seen flag from the selected slot.
    void LoadAchievements();
    // True when every story achievement is complete (also for none at all).
    bool AllStoryAchievementsUnlocked() const;
    // The first story achievement whose title is exactly this; null when none.
    StoryAchievement* FindByTitle(const std::string& title) const;

private:
    bool _initialized = false;
};

}  // namespace Root
