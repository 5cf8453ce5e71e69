#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class StoryAchievement;

// A poster of the story achievements screen: locked or unlocked, read from the saved state
// each time the screen's scene loads. A complete one shown for a second becomes seen.
class StoryAchievementDisplay : public engine::Component {
public:
    // The story achievement shown; also the translation key of the label.
    std::string achievementTitle;
    engine::Weak<engine::GameObject> label;  // shown only when complete
    engine::Weak<engine::Text> labelText;
    engine::Weak<engine::Image> lockedIcon, unlockedIcon;

    static constexpr float kSeenAfterSeconds = 1;

    // The label's text, then the poster's look from the saved state.
    void Start() override;
    // After kSeenAfterSeconds, a complete achievement not yet seen becomes seen and is saved.
    engine::Routine SetAchievementAsSeen(StoryAchievement* storyAchievement);
};

}  // namespace Root
