/*
 * Turns two worker events into timer calls: going idle starts the countdown, while a new target
 * stops and resets it. Both handlers skip a null worker, another role and a completed objective.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveMoveBeforeTimeout.h"

#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void SideObjectiveMoveBeforeTimeout::Init() {
    TimeoutSideObjective::Init();
    // Handlers are added only if none are held, so a repeated Init does not double them.
    if (!events.Listening()) {
        events.Listen(&TM_EventManager::OperativeTargetAdded, *this, [this](OperativeTarget* t, TM_Operative* o) {
            OnOperativeTargetAdded(t, o);
        });
        events.Listen(&TM_EventManager::OperativeIdle, *this, [this](TM_Operative* o) { OnOperativeIdle(o); });
    }
    // The worker stands idle from the gameplay start: the first countdown runs at once.
    StartTimer();
}

void SideObjectiveMoveBeforeTimeout::OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative) {
    if (!operative || operative->role != operativeRole || IsComplete()) return;
    StopTimer();
    ResetTimer();
    // Recorded when the target is given, not on arrival, and without a null check.
    _lastVisitedTarget.Reset(target);
}

void SideObjectiveMoveBeforeTimeout::OnOperativeIdle(TM_Operative* operative) {
    if (!operative || operative->role != operativeRole || IsComplete()) return;
    StartTimer();
}

}  // namespace TimeManagement
