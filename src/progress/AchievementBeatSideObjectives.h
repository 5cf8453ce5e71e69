#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts side objectives won.
class AchievementBeatSideObjectives : public Achievement {
public:
    std::string ClassName() const override { return "AchievementBeatSideObjectives"; }
    void SubscribeToEvents() override;
    int GetExpectedValue() const override;

    void OnSideObjectiveComplete(ROOT_Objective* objective, bool success);
};

}  // namespace Root
