/*
 * Runs the inherited countdown from two bus events. A watched order target turning dirty starts it
 * and becomes the current table, a worker target added on that table stops it, and a watched
 * target turning clean resets it. Both handlers do nothing once the objective is complete.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanTableBeforeTimeout.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void SideObjectiveCleanTableBeforeTimeout::Init() {
    TimeoutSideObjective::Init();
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::OrderTargetSetDirty, *this, [this](TM_OrderTarget* t, bool dirty) {
        OnOrderTargetSetDirty(t, dirty);
    });
    events.Listen(&TM_EventManager::OperativeTargetAdded, *this, [this](OperativeTarget* t, TM_Operative* o) {
        OnOperativeTargetAdded(t, o);
    });
}

void SideObjectiveCleanTableBeforeTimeout::OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool isDirty) {
    if (!orderTarget || IsComplete()) return;
    const std::string& name = orderTarget->GetGameObject().Name();
    if (!SideObjectiveNames::InListOrAny(tableNames, name)) return;
    if (isDirty) {
        // One name is held at a time: the latest table to get dirty replaces the one before, and
        // OnOperativeTargetAdded compares against it.
        _currentTableName = name;
        StartTimer();
    } else {
        ResetTimer();
    }
}

void SideObjectiveCleanTableBeforeTimeout::OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* /*operative*/) {
    // The name is empty until a first watched table gets dirty, so workers sent out before then
    // have no effect.
    if (!target || _currentTableName.empty() || IsComplete()) return;
    if (target->GetGameObject().Name() == _currentTableName) StopTimer();
}

}  // namespace TimeManagement
