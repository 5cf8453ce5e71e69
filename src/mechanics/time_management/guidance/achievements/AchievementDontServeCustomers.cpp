/*
 * Turns an order-complete event that reports failure into one point; the order itself is never
 * looked at, so it may be null.
 */
#include "mechanics/time_management/guidance/achievements/AchievementDontServeCustomers.h"

namespace TimeManagement {

void AchievementDontServeCustomers::SubscribeToEvents() {
    ListenBus(&TM_EventManager::OrderComplete, [this](TM_Order* order, bool success) { OnOrderComplete(order, success); });
}

void AchievementDontServeCustomers::OnOrderComplete(TM_Order*, bool success) {
    if (!success) Score(1, true);
}

}  // namespace TimeManagement
