#include "mechanics/time_management/guidance/objectives/SideObjectiveServeOrderBeforeTimeout.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

namespace TimeManagement {

void SideObjectiveServeOrderBeforeTimeout::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::OrderComplete, *this, [this](TM_Order* order, bool success) {
        OnOrderComplete(order, success);
    });
}

void SideObjectiveServeOrderBeforeTimeout::OnOrderComplete(TM_Order* order, bool success) {
    // Once failed the objective has nothing left to guard: later orders keep their own limits.
    if (!order || IsComplete()) return;
    TM_Customer* customer = order->customer.Get();
    const bool watched = targetCustomerName.empty() ||
                         (customer && SideObjectiveNames::IsCustomerOrCopy(targetCustomerName, customer->GetGameObject().Name()));
    if (!watched) return;
    TimelineEventORDER* event = customer ? customer->orderEvent.Get() : nullptr;
    if (!success) {
        if (event) event->DecreaseSuccessLimit();
        order->FailOrder();
        succeedAtTimelineEnd = false;
        Complete(false);
        return;
    }
    if (event) event->IncreaseSuccessLimit();
    if (customer && !customer->HasNextOrder() && customer->orders.size() >= 2) RepeatOrders(*customer);
}

void SideObjectiveServeOrderBeforeTimeout::RepeatOrders(TM_Customer& customer) {
    // Each order is played once: the same order objects again would come back already served.
    const size_t count = customer.orders.size();
    for (size_t i = 0; i < count; ++i) {
        const TM_Order& played = *customer.orders[i];
        auto again = std::make_unique<TM_Order>(customer.GetWorld());
        again->customer.Reset(&customer);
        again->orderTargetCategory = played.orderTargetCategory;
        again->orderKeyName = played.orderKeyName;
        again->bubbleType = played.bubbleType;
        for (const auto& item : played.allItems()) again->AddItem(item.Get());
        customer.orders.push_back(std::move(again));
    }
}

}  // namespace TimeManagement
