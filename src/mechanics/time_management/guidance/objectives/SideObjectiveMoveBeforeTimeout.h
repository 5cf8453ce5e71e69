#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/TimeoutSideObjective.h"
#include "mechanics/time_management/model/TM_Operative.h"

namespace TimeManagement {

class TM_EventManager;
class OperativeTarget;

// The worker of one role must not stand idle longer than the countdown: the countdown runs
// from the gameplay start and whenever that worker goes idle, and a new target stops it and
// gives it its full length again.
class SideObjectiveMoveBeforeTimeout : public Root::TimeoutSideObjective {
public:
    TM_Operative::Role operativeRole = TM_Operative::Role::Main;

    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "SideObjectiveMoveBeforeTimeout"; }

    OperativeTarget* LastVisitedTarget() const { return _lastVisitedTarget.Get(); }

private:
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);
    void OnOperativeIdle(TM_Operative* operative);

    engine::Weak<OperativeTarget> _lastVisitedTarget;
    engine::Weak<TM_EventManager> bus_;
    engine::Subscription operativeTargetAdded_;
    engine::Subscription operativeIdle_;
};

}  // namespace TimeManagement
