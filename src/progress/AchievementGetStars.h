#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts levels whose star requiredStars earned its diamond. requiredStars outside 1 to 3 is reported at Init and never scores.
class AchievementGetStars : public Achievement {
public:
    int requiredStars = 3;
    // requiredStars is a star of a level.
    bool RequiredStarsValid() const { return requiredStars >= 1 && requiredStars <= 3; }

    std::string ClassName() const override { return "AchievementGetStars"; }
    void SubscribeToEvents() override {}  // TODO(ach)
    std::string GetAchievementType() const override { return {}; }  // TODO(ach)
    int GetExpectedValue() const override { return 0; }  // TODO(ach)
    bool ApplySettings(const AchievementRow& row, std::string& problem) override { (void)row; (void)problem; return true; }  // TODO(ach)
    void Init() override { Achievement::Init(); }  // TODO(ach)

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) { (void)levelId; (void)firstComplete; (void)coinsEarned; }  // TODO(ach)
};

}  // namespace Root
