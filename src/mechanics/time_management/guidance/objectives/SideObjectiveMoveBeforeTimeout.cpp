#include "mechanics/time_management/guidance/objectives/SideObjectiveMoveBeforeTimeout.h"

#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void SideObjectiveMoveBeforeTimeout::Init() {
    TimeoutSideObjective::Init();
    TM_EventManager* bus = TM_Managers::EventManager();
    if (bus && !operativeTargetAdded_) {
        bus_.Reset(bus);
        operativeTargetAdded_ = bus->OperativeTargetAdded.Add(this, [this](OperativeTarget* t, TM_Operative* o) { OnOperativeTargetAdded(t, o); });
        operativeIdle_ = bus->OperativeIdle.Add(this, [this](TM_Operative* o) { OnOperativeIdle(o); });
    }
    // The worker stands idle from the gameplay start: the first countdown runs at once.
    StartTimer();
}

void SideObjectiveMoveBeforeTimeout::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) {
        bus->OperativeTargetAdded.Remove(operativeTargetAdded_);
        bus->OperativeIdle.Remove(operativeIdle_);
    }
    operativeTargetAdded_ = {};
    operativeIdle_ = {};
    bus_.Reset();
}

void SideObjectiveMoveBeforeTimeout::OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative) {
    if (!operative || operative->role != operativeRole || IsComplete()) return;
    StopTimer();
    ResetTimer();
    _lastVisitedTarget.Reset(target);
}

void SideObjectiveMoveBeforeTimeout::OnOperativeIdle(TM_Operative* operative) {
    if (!operative || operative->role != operativeRole || IsComplete()) return;
    StartTimer();
}

}  // namespace TimeManagement
