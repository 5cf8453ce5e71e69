#include "mechanics/time_management/model/CheckoutRegister.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

void CheckoutRegister::Init() {
    TM_OrderTarget* head = GetGameObject().GetComponent<TM_OrderTarget>();
    OrderTarget.Reset(head);
    _checkoutLines.clear();
    if (!head) return;
    for (const auto& spot : head->queueTargets)
        if (QueueTarget* place = spot.Get())
            if (TM_OrderTarget* line = place->GetGameObject().GetComponent<TM_OrderTarget>()) _checkoutLines.emplace_back(line);
}

}  // namespace TimeManagement
