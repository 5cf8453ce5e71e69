/*
 * Fails the objective at the first successful order of a watched customer; otherwise the flag set
 * in Init lets it succeed at the timeline's end. It keeps its own subscription: Init stores the
 * bus and the handle, and UnsubscribeFromEvents uses both to remove the handler.
 */
#include "mechanics/time_management/guidance/objectives/DontServeCustomersSideObjective.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void DontServeCustomersSideObjective::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    TM_EventManager* bus = TM_Managers::EventManager();
    // A second Init keeps the handler it has; adding another would overwrite the handle needed to
    // remove the first.
    if (!bus || orderComplete_) return;
    bus_.Reset(bus);
    orderComplete_ = bus->OrderComplete.Add(this, [this](TM_Order* order, bool success) { OnOrderComplete(order, success); });
}

void DontServeCustomersSideObjective::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) bus->OrderComplete.Remove(orderComplete_);
    // Init tests this handle, so emptying it is what allows a later Init to subscribe again.
    orderComplete_ = {};
    bus_.Reset();
}

void DontServeCustomersSideObjective::OnOrderComplete(TM_Order* order, bool success) {
    if (!success || !order || IsComplete()) return;
    const TM_Customer* customer = order->customer.Get();
    // With "Guest" listed, a customer object named "Guest_2" matches and fails the objective.
    if (customerNames.empty() || (customer && SideObjectiveNames::StartsWithAny(customerNames, customer->GetGameObject().Name())))
        Complete(false);
}

}  // namespace TimeManagement
