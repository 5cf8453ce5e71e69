#include "mechanics/time_management/guidance/objectives/SideObjectiveDontWasteItems.h"

#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void SideObjectiveDontWasteItems::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    TM_EventManager* bus = TM_Managers::EventManager();
    if (!bus || itemWasted_) return;
    bus_.Reset(bus);
    itemWasted_ = bus->ItemWasted.Add(this, [this](Item* item) { OnItemWasted(item); });
}

void SideObjectiveDontWasteItems::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) bus->ItemWasted.Remove(itemWasted_);
    itemWasted_ = {};
    bus_.Reset();
}

void SideObjectiveDontWasteItems::OnItemWasted(Item* /*item*/) {
    if (!IsComplete()) Complete(false);
}

}  // namespace TimeManagement
