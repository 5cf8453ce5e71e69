/*
 * Scores one point for each side objective reported as a success. For Fix it derives the count
 * from the story level records instead.
 */
#include "progress/AchievementBeatSideObjectives.h"

#include "progress/ROOT_LevelData.h"

namespace Root {

void AchievementBeatSideObjectives::SubscribeToEvents() {
    Listen(&ROOT_EventManager::SideObjectiveComplete,
           [this](ROOT_Objective* objective, bool success) { OnSideObjectiveComplete(objective, success); });
}

int AchievementBeatSideObjectives::GetExpectedValue() const {
    int expected = 0;
    ForEachStoryLevel([&](const std::string&, const ROOT_LevelData& record) {
        // A diamond value of zero counts too; only a negative one is left out.
        if (record.completed && record.diamond >= 0) ++expected;
    });
    return expected;
}

void AchievementBeatSideObjectives::OnSideObjectiveComplete(ROOT_Objective*, bool success) {
    if (success) Score(1, true);
}

}  // namespace Root
