#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts levels won since the last NewDay.
class AchievementWinLevelsInDay : public Achievement {
public:
    std::string ClassName() const override { return "AchievementWinLevelsInDay"; }
    void SubscribeToEvents() override;

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned);
    void OnNewDay(bool beenAwayMoreThanResetCap);
};

}  // namespace Root
