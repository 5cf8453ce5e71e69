/*
 * Queues order targets by weak reference in order of arrival, and looks up the first slot in list
 * order that can take one.
 */
#include "mechanics/time_management/model/OrderTargetParking.h"

#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

void OrderTargetParking::Enqueue(TM_OrderTarget* target) {
    if (target) orderTargets.emplace_back(target);
}

OrderTargetSlot* OrderTargetParking::FirstFreeSlot() const {
    // Free means alive and enabled here; a destroyed slot is skipped.
    for (const auto& slot : orderTargetSlots)
        if (OrderTargetSlot* s = slot.Get(); s && s->Enabled()) return s;
    return nullptr;
}

void OrderTargetParking::Update() {}

engine::Routine OrderTargetParking::CallOrderTarget(engine::Weak<TM_OrderTarget> /*target*/, engine::Weak<OrderTargetSlot> /*slot*/) { co_return; }

}  // namespace TimeManagement
