/*
 * Scores a payment when the customer's satisfaction at that moment reaches the target; the handler
 * itself makes no goal check.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeWithSatisfaction.h"

#include "mechanics/time_management/model/TM_Customer.h"

namespace TimeManagement {

void SideObjectiveServeWithSatisfaction::Init() {
    events.Listen(&TM_EventManager::CustomerPaid, *this, [this](TM_Customer* customer) { OnCustomerPaid(customer); });
    TM_SideObjective::Init();
}

void SideObjectiveServeWithSatisfaction::OnCustomerPaid(TM_Customer* customer) {
    // The target itself counts: with 3 set, 3 scores and 2.5 does not.
    if (customer && customer->Satisfaction() >= targetSatisfaction) Score();
}

}  // namespace TimeManagement
