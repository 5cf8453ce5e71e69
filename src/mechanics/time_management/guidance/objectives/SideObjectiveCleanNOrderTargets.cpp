/*
 * Scores cleanings of the listed order targets, reported by the bus as a dirty flag turning false.
 * Two lists run in parallel by index: objectsToClean is counted down, while
 * objectsToCleanInitialValues keeps the configured goals that decide how an entry counts.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanNOrderTargets.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

void SideObjectiveCleanNOrderTargets::Init() {
    TM_SideObjective::Init();
    // The entries count down in place; a new play starts from the goals as configured, not
    // from what the last play left of them.
    if (!_goalsKept) {
        objectsToCleanInitialValues.clear();
        for (const OrderTargetAndGoal& entry : objectsToClean) objectsToCleanInitialValues.push_back(entry.specificGoal);
        _goalsKept = true;
    } else {
        for (size_t i = 0; i < objectsToClean.size() && i < objectsToCleanInitialValues.size(); ++i)
            objectsToClean[i].specificGoal = objectsToCleanInitialValues[i];
    }
    gameplayStarted = false;
    events.Listen(&TM_EventManager::TimeManagementGameplayActivated, *this, [this] { gameplayStarted = true; });
    events.Listen(&TM_EventManager::OrderTargetSetDirty, *this, [this](TM_OrderTarget* target, bool isDirty) { OnOrderTargetSetDirty(target, isDirty); });
}

void SideObjectiveCleanNOrderTargets::OnOrderTargetSetDirty(TM_OrderTarget* target, bool isDirty) {
    // Cleanings before the gameplay starts, and targets without a bubble speaker, are ignored.
    if (isDirty || !gameplayStarted || !target || !target->TargetBubbleSpeaker()) return;
    const std::string& name = target->GetGameObject().Name();
    for (size_t i = 0; i < objectsToClean.size() && i < objectsToCleanInitialValues.size(); ++i) {
        OrderTargetAndGoal& entry = objectsToClean[i];
        // The loop runs on after a match, so two entries with the same name are both handled.
        if (entry.orderTargetName != name) continue;
        const int initial = objectsToCleanInitialValues[i];
        if (initial == 0) {
            ScoreAndCheck();
        } else if (initial > 0 && entry.specificGoal > 0) {
            // A goal of 3 goes to 2, 1, 0 and scores on the third cleaning. After that the test
            // above blocks it, and initial tells this used-up 0 from a configured 0.
            if (--entry.specificGoal == 0) ScoreAndCheck();
        }
    }
}

}  // namespace TimeManagement
