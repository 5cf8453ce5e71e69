#include "mechanics/time_management/guidance/objectives/SideObjectiveDontGetLessThanNHearts.h"

#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void SideObjectiveDontGetLessThanNHearts::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    TM_EventManager* bus = TM_Managers::EventManager();
    if (!bus || heartsChange_) return;
    bus_.Reset(bus);
    heartsChange_ = bus->CustomerHeartsChange.Add(this, [this](TM_Customer* customer, int hearts) { OnCustomerHeartsChange(customer, hearts); });
}

void SideObjectiveDontGetLessThanNHearts::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) bus->CustomerHeartsChange.Remove(heartsChange_);
    heartsChange_ = {};
    bus_.Reset();
}

void SideObjectiveDontGetLessThanNHearts::OnCustomerHeartsChange(TM_Customer* /*customer*/, int hearts) {
    if (IsComplete()) return;
    if (hearts < minimumHearts) Complete(false);
}

}  // namespace TimeManagement
