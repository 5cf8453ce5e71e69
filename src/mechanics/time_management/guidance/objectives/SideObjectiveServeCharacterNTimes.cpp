/*
 * Scores successful orders of the chosen customer, then lets the order's outcome end the objective
 * if the goal is reached.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeCharacterNTimes.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"

namespace TimeManagement {

void SideObjectiveServeCharacterNTimes::Init() {
    events.Listen(&TM_EventManager::OrderComplete, *this, [this](TM_Order* order, bool success) { OnOrderComplete(order, success); });
    TM_SideObjective::Init();
}

bool SideObjectiveServeCharacterNTimes::NamesCustomer(const std::string& customerObjectName) const {
    // An empty name scores for any customer below, but here it names nobody in particular.
    return !customerName.empty() && SideObjectiveNames::IsCustomerOrCopy(customerName, customerObjectName);
}

void SideObjectiveServeCharacterNTimes::OnOrderComplete(TM_Order* order, bool success) {
    if (!order) return;
    if (success) {
        const TM_Customer* customer = order->customer.Get();
        if (customerName.empty() || (customer && NamesCustomer(customer->GetGameObject().Name()))) Score();
    }
    // Runs for other customers' orders too: whichever order finds the count at the goal ends the
    // objective with its own outcome.
    CompleteAtGoal(success);
}

}  // namespace TimeManagement
