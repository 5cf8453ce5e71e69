#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"
#include "mechanics/time_management/model/TM_Operative.h"

namespace TimeManagement {

class OperativeTarget;

// The worker of one role must not stand idle longer than the countdown: the countdown runs
// from the gameplay start and whenever that worker goes idle, and a new target stops it and
// gives it its full length again.
class SideObjectiveMoveBeforeTimeout : public TM_TimeoutSideObjective {
public:
    TM_Operative::Role operativeRole = TM_Operative::Role::Main;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveMoveBeforeTimeout"; }

    OperativeTarget* LastVisitedTarget() const { return _lastVisitedTarget.Get(); }

private:
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);
    void OnOperativeIdle(TM_Operative* operative);

    engine::Weak<OperativeTarget> _lastVisitedTarget;
};

}  // namespace TimeManagement
