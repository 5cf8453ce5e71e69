#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts levels won since the last NewDay.
class AchievementWinLevelsInDay : public Achievement {
public:
    std::string ClassName() const override { return "AchievementWinLevelsInDay"; }
    void SubscribeToEvents() override {}  // TODO(ach)

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) { (void)levelId; (void)firstComplete; (void)coinsEarned; }  // TODO(ach)
    void OnNewDay(bool beenAwayMoreThanResetCap) { (void)beenAwayMoreThanResetCap; }  // TODO(ach)
};

}  // namespace Root
