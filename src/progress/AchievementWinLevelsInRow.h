#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts levels won since the last failed one.
class AchievementWinLevelsInRow : public Achievement {
public:
    std::string ClassName() const override { return "AchievementWinLevelsInRow"; }
    void SubscribeToEvents() override {}  // TODO(ach)

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) { (void)levelId; (void)firstComplete; (void)coinsEarned; }  // TODO(ach)
    void OnLevelFailed(const std::string& levelId) { (void)levelId; }  // TODO(ach)
};

}  // namespace Root
