#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanTableBeforeTimeout.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void SideObjectiveCleanTableBeforeTimeout::Init() {
    TimeoutSideObjective::Init();
    TM_EventManager* bus = TM_Managers::EventManager();
    if (!bus || orderTargetSetDirty_) return;
    bus_.Reset(bus);
    orderTargetSetDirty_ = bus->OrderTargetSetDirty.Add(this, [this](TM_OrderTarget* t, bool dirty) { OnOrderTargetSetDirty(t, dirty); });
    operativeTargetAdded_ = bus->OperativeTargetAdded.Add(this, [this](OperativeTarget* t, TM_Operative* o) { OnOperativeTargetAdded(t, o); });
}

void SideObjectiveCleanTableBeforeTimeout::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) {
        bus->OrderTargetSetDirty.Remove(orderTargetSetDirty_);
        bus->OperativeTargetAdded.Remove(operativeTargetAdded_);
    }
    orderTargetSetDirty_ = {};
    operativeTargetAdded_ = {};
    bus_.Reset();
}

void SideObjectiveCleanTableBeforeTimeout::OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool isDirty) {
    if (!orderTarget || IsComplete()) return;
    const std::string& name = orderTarget->GetGameObject().Name();
    if (!SideObjectiveNames::InListOrAny(tableNames, name)) return;
    if (isDirty) {
        _currentTableName = name;
        StartTimer();
    } else {
        ResetTimer();
    }
}

void SideObjectiveCleanTableBeforeTimeout::OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* /*operative*/) {
    if (!target || _currentTableName.empty() || IsComplete()) return;
    if (target->GetGameObject().Name() == _currentTableName) StopTimer();
}

}  // namespace TimeManagement
