#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts days played in a row; a NewDay after too long away starts again.
class AchievementPlayConsecutiveDays : public Achievement {
public:
    std::string ClassName() const override { return "AchievementPlayConsecutiveDays"; }
    void SubscribeToEvents() override {}  // TODO(ach)

    void OnNewDay(bool beenAwayMoreThanResetCap) { (void)beenAwayMoreThanResetCap; }  // TODO(ach)
};

}  // namespace Root
