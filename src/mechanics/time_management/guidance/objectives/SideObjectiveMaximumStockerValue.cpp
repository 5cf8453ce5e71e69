#include "mechanics/time_management/guidance/objectives/SideObjectiveMaximumStockerValue.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void SideObjectiveMaximumStockerValue::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    TM_EventManager* bus = TM_Managers::EventManager();
    if (!bus || stockerRestocked_) return;
    bus_.Reset(bus);
    stockerRestocked_ = bus->StockerRestocked.Add(this, [this](TM_Stocker* stocker) { OnStockerRestocked(stocker); });
}

void SideObjectiveMaximumStockerValue::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) bus->StockerRestocked.Remove(stockerRestocked_);
    stockerRestocked_ = {};
    bus_.Reset();
}

void SideObjectiveMaximumStockerValue::OnStockerRestocked(TM_Stocker* stocker) {
    if (!stocker || IsComplete()) return;
    if (!SideObjectiveNames::InListOrAny(stockerNames, stocker->GetGameObject().Name())) return;
    if (stocker->Count() > maximumValue) Complete(false);
}

}  // namespace TimeManagement
