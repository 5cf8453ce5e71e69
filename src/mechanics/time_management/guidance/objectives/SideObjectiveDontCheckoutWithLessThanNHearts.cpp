#include "mechanics/time_management/guidance/objectives/SideObjectiveDontCheckoutWithLessThanNHearts.h"

#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void SideObjectiveDontCheckoutWithLessThanNHearts::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::CustomerPaid, *this, [this](TM_Customer* customer) { OnCustomerPaid(customer); });
}

void SideObjectiveDontCheckoutWithLessThanNHearts::OnCustomerPaid(TM_Customer* customer) {
    if (!customer || IsComplete()) return;
    if (customer->Hearts() < minimumHearts) Complete(false);
}

}  // namespace TimeManagement
