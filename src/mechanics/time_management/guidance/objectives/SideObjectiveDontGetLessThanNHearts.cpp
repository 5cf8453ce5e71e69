#include "mechanics/time_management/guidance/objectives/SideObjectiveDontGetLessThanNHearts.h"

#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void SideObjectiveDontGetLessThanNHearts::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::CustomerHeartsChange, *this, [this](TM_Customer* customer, int hearts) {
        OnCustomerHeartsChange(customer, hearts);
    });
}

void SideObjectiveDontGetLessThanNHearts::OnCustomerHeartsChange(TM_Customer* /*customer*/, int hearts) {
    if (IsComplete()) return;
    if (hearts < minimumHearts) Complete(false);
}

}  // namespace TimeManagement
