#include "mechanics/time_management/guidance/objectives/SideObjectiveMinimumStockerValue.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void SideObjectiveMinimumStockerValue::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    TM_EventManager* bus = TM_Managers::EventManager();
    if (!bus || stockerDecrement_) return;
    bus_.Reset(bus);
    stockerDecrement_ = bus->StockerDecrement.Add(this, [this](TM_Stocker* stocker) { OnStockerDecrement(stocker); });
}

void SideObjectiveMinimumStockerValue::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) bus->StockerDecrement.Remove(stockerDecrement_);
    stockerDecrement_ = {};
    bus_.Reset();
}

void SideObjectiveMinimumStockerValue::OnStockerDecrement(TM_Stocker* stocker) {
    if (!stocker || IsComplete()) return;
    if (!SideObjectiveNames::InListOrAny(stockerNames, stocker->GetGameObject().Name())) return;
    if (stocker->Count() < minimumValue) Complete(false);
}

}  // namespace TimeManagement
