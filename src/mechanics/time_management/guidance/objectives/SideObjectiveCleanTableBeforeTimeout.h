#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/TimeoutSideObjective.h"

namespace TimeManagement {

class TM_EventManager;
class TM_Operative;
class TM_OrderTarget;
class OperativeTarget;

// A watched table (any order target, when the list is empty) getting dirty starts the
// countdown; a worker sent to it stops it; once clean the countdown is full again.
class SideObjectiveCleanTableBeforeTimeout : public Root::TimeoutSideObjective {
public:
    std::vector<std::string> tableNames;

    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "SideObjectiveCleanTableBeforeTimeout"; }

    const std::string& CurrentTableName() const { return _currentTableName; }

private:
    void OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool isDirty);
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);

    std::string _currentTableName;
    engine::Weak<TM_EventManager> bus_;
    engine::Subscription orderTargetSetDirty_;
    engine::Subscription operativeTargetAdded_;
};

}  // namespace TimeManagement
