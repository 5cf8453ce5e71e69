#pragma once
#include <functional>
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts once every story achievement is complete.
class AchievementUnlockAllStoryAchievements : public Achievement {
public:
    // Whether every story achievement is complete; the story achievements hand it over.
    static inline std::function<bool()> AllStoryAchievementsUnlocked;

    std::string ClassName() const override { return "AchievementUnlockAllStoryAchievements"; }
    void SubscribeToEvents() override {}  // TODO(ach)

    void OnStoryAchievementUnlocked(const std::string& title) { (void)title; }  // TODO(ach)
};

}  // namespace Root
