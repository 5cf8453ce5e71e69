#include "mechanics/time_management/guidance/objectives/SideObjectiveDontCheckoutWithLessThanNHearts.h"

#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void SideObjectiveDontCheckoutWithLessThanNHearts::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    TM_EventManager* bus = TM_Managers::EventManager();
    if (!bus || customerPaid_) return;
    bus_.Reset(bus);
    customerPaid_ = bus->CustomerPaid.Add(this, [this](TM_Customer* customer) { OnCustomerPaid(customer); });
}

void SideObjectiveDontCheckoutWithLessThanNHearts::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) bus->CustomerPaid.Remove(customerPaid_);
    customerPaid_ = {};
    bus_.Reset();
}

void SideObjectiveDontCheckoutWithLessThanNHearts::OnCustomerPaid(TM_Customer* customer) {
    if (!customer || IsComplete()) return;
    if (customer->Hearts() < minimumHearts) Complete(false);
}

}  // namespace TimeManagement
