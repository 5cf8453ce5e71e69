#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_OrderTarget;

// Counts cleanings of named order targets after the gameplay started. An entry's goal says
// how: 0 every cleaning of it counts; n > 0 only its n-th cleaning counts; below 0 none.
class SideObjectiveCleanNOrderTargets : public TM_SideObjective {
public:
    struct OrderTargetAndGoal {
        std::string orderTargetName;
        int specificGoal = 0;
        bool operator==(const OrderTargetAndGoal&) const = default;
    };

    std::vector<OrderTargetAndGoal> objectsToClean;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveCleanNOrderTargets"; }

    bool GameplayStarted() const { return gameplayStarted; }
    // The goals as configured, kept while objectsToClean counts down.
    const std::vector<int>& InitialGoals() const { return objectsToCleanInitialValues; }

private:
    void OnOrderTargetSetDirty(TM_OrderTarget* target, bool isDirty);

    std::vector<int> objectsToCleanInitialValues;
    bool gameplayStarted = false;
    bool _goalsKept = false;
};

}  // namespace TimeManagement
