/*
 * Gives the side-objective kind its own class name, which goes into the type key, so renaming it
 * would change the key its progress is kept under.
 */
#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts side objectives won.
class AchievementBeatSideObjectives : public Achievement {
public:
    std::string ClassName() const override { return "AchievementBeatSideObjectives"; }
    void SubscribeToEvents() override {}  // TODO(ach)
    int GetExpectedValue() const override { return 0; }  // TODO(ach)

    void OnSideObjectiveComplete(ROOT_Objective* objective, bool success) { (void)objective; (void)success; }  // TODO(ach)
};

}  // namespace Root
