#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "progress/Achievement.h"

namespace Root {

// A one-off reward of the story, granted by the script's ACHIEVEMENT rows and shown as a
// poster on the story achievements screen. Its key is the class name and the title, which is
// how the profile and the map's badge tell story keys apart; it raises StoryAchievementUnlocked
// instead of AchievementUnlocked.
class StoryAchievement : public Achievement {
public:
    static inline const std::string CLASS_NAME = "StoryAchievement";

    // Set by the authors; the posters carry their own pictures.
    engine::Sprite lockedIcon;

    std::string ClassName() const override { return CLASS_NAME; }
    // The key of the notice's title line: the translations sit above progress, and the
    // notice translates it.
    std::string MessageTitle() const override;
    void SendUnlockEvent() override;
    // Queues the notice as a story notice, not over the gameplay.
    void ShowMessagePopup() override;
    // The class name immediately followed by the title: no package, no goals.
    std::string GetAchievementType() const override;
};

}  // namespace Root
