#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Operative;
class TM_OrderTarget;
class OperativeTarget;

// A watched table (any order target, when the list is empty) getting dirty starts the
// countdown; a worker sent to it stops it; once clean the countdown is full again.
class SideObjectiveCleanTableBeforeTimeout : public TM_TimeoutSideObjective {
public:
    std::vector<std::string> tableNames;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveCleanTableBeforeTimeout"; }

    const std::string& CurrentTableName() const { return _currentTableName; }

private:
    void OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool isDirty);
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);

    std::string _currentTableName;
};

}  // namespace TimeManagement
