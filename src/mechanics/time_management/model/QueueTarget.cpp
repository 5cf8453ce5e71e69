#include "mechanics/time_management/model/QueueTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

int QueueTarget::Capacity() const { return static_cast<int>(GetGameObject().GetComponents<FollowerTarget>().size()) + 1; }

QueueTarget* QueueTarget::GetFreeQueueTarget(bool includeSelf) {
    if (includeSelf) {
        const engine::GameObject& self = GetGameObject();
        const auto* target = self.GetComponent<TM_OrderTarget>();
        const bool dirty = target && target->cleanable && target->isDirty;
        if (!self.GetComponent<CheckoutRegister>() && !self.GetComponent<OrderTargetVariantSwitch>() && !IsReserved() && !dirty)
            return this;
    }
    QueueTarget* best = nullptr;
    for (const auto& next : queueTargets) {
        QueueTarget* spot = next.Get();
        if (!spot) continue;
        QueueTarget* free = spot->GetFreeQueueTarget(true);
        // Uncounted depths (all 0) let every later candidate replace the previous one.
        if (free && (!best || best->depth == 0 || free->depth < best->depth)) best = free;
    }
    return best;
}

QueueTarget* QueueTarget::GetLastQueueTarget() {
    QueueTarget* last = this;
    for (const auto& next : queueTargets) {
        QueueTarget* spot = next.Get();
        if (!spot) continue;
        QueueTarget* deepest = spot->GetLastQueueTarget();
        if (deepest->depth >= last->depth) last = deepest;
    }
    return last;
}

void QueueTarget::IncrementQueueDepth() {
    for (const auto& next : queueTargets) {
        QueueTarget* spot = next.Get();
        if (!spot) continue;
        if (spot->depth == 0 || spot->depth > depth + 1) spot->depth = depth + 1;
        spot->IncrementQueueDepth();
    }
}

bool QueueTarget::QueueContainsTarget(const QueueTarget* target) const {
    if (!target) return false;
    if (target == this) return true;
    return std::any_of(queueTargets.begin(), queueTargets.end(), [target](const engine::Weak<QueueTarget>& next) {
        const QueueTarget* spot = next.Get();
        return spot && spot->QueueContainsTarget(target);
    });
}

void QueueTarget::ClearQueueTarget(QueueTarget* place, CustomerTarget* /*despawnPoint*/) {
    if (!place || !place->IsReserved()) return;
    if (TM_Customer* waiting = place->customer.Get()) {
        place->customer.Reset();
        waiting->Leave(true);
    }
    place->customer.Reset();
}

void QueueTarget::DisableQueueToThisTarget(QueueTarget* target) {
    queueTargets.erase(std::remove_if(queueTargets.begin(), queueTargets.end(),
                                      [target](const engine::Weak<QueueTarget>& next) { return next.Get() == target; }),
                       queueTargets.end());
}

}  // namespace TimeManagement
