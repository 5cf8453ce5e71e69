#pragma once
#include <string>

#include "progress/Achievement.h"

namespace Root {

// Counts once every story achievement of its world's started configuration is complete.
class AchievementUnlockAllStoryAchievements : public Achievement {
public:
    std::string ClassName() const override { return "AchievementUnlockAllStoryAchievements"; }
    void SubscribeToEvents() override;

    void OnStoryAchievementUnlocked(const std::string& title);
};

}  // namespace Root
