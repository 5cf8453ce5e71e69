#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts levels won since the last failed one.
class AchievementWinLevelsInRow : public Achievement {
public:
    std::string ClassName() const override { return "AchievementWinLevelsInRow"; }
    void SubscribeToEvents() override;

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned);
    void OnLevelFailed(const std::string& levelId);
};

}  // namespace Root
