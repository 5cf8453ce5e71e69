#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts level tutorials played to their end.
class AchievementCompleteTutorial : public Achievement {
public:
    std::string ClassName() const override { return "AchievementCompleteTutorial"; }
    void SubscribeToEvents() override {}  // TODO(ach)

    void OnTutorialComplete(bool skipped) { (void)skipped; }  // TODO(ach)
};

}  // namespace Root
