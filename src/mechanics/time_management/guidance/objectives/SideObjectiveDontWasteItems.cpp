#include "mechanics/time_management/guidance/objectives/SideObjectiveDontWasteItems.h"

#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void SideObjectiveDontWasteItems::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::ItemWasted, *this, [this](Item* item) { OnItemWasted(item); });
}

void SideObjectiveDontWasteItems::OnItemWasted(Item* /*item*/) {
    if (!IsComplete()) Complete(false);
}

}  // namespace TimeManagement
