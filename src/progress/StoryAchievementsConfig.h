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

    // The configuration of the loaded scenes, kept until it is destroyed; null when none.
    static StoryAchievementsConfig* Current() { return nullptr; }  // TODO(achscreens)

    // Start-up: collects the story achievements of this object and initialises each.
    void Init() {}  // TODO(achscreens)
    bool Initialized() const { return _initialized; }
    // Every slot preparation: each one's count and seen flag from the selected slot.
    void LoadAchievements() {}  // TODO(achscreens)
    // True when every story achievement is complete (also for none at all).
    bool AllStoryAchievementsUnlocked() const { return {}; }  // TODO(achscreens)
    // The first story achievement whose title is exactly this; null when none.
    StoryAchievement* FindByTitle(const std::string& /*title*/) const { return nullptr; }  // TODO(achscreens)

private:
    bool _initialized = false;
};

}  // namespace Root
