/*
 * Watches the bus for failed orders and completes the objective as failed at the first one that
 * matches the name list. If none comes, the flag set in Init lets it succeed at the end of the
 * timeline.
 */
#include "mechanics/time_management/guidance/objectives/DontFailOrderSideObjective.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void DontFailOrderSideObjective::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::OrderComplete, *this, [this](TM_Order* order, bool success) {
        OnOrderComplete(order, success);
    });
}

void DontFailOrderSideObjective::OnOrderComplete(TM_Order* order, bool success) {
    // Once the objective is complete, later orders are ignored and its result stands.
    if (success || !order || IsComplete()) return;
    const TM_Customer* customer = order->customer.Get();
    // An empty list matches even without a customer; with names listed, an order whose customer is
    // gone cannot fail the objective.
    if (customerNames.empty() || (customer && SideObjectiveNames::StartsWithAny(customerNames, customer->GetGameObject().Name())))
        Complete(false);
}

}  // namespace TimeManagement
