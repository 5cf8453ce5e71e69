/*
 * Answers whether a station may be selected, judging by the order target on its own object. The
 * target is looked up once on waking, while its customer and that customer's action are read
 * afresh on each query.
 */
#include "mechanics/time_management/model/CustomerIsOrderingSelectableActivationCondition.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

void CustomerIsOrderingSelectableActivationCondition::Awake() { _orderTarget.Reset(GetComponent<TM_OrderTarget>()); }

bool CustomerIsOrderingSelectableActivationCondition::ConditionIsMet() const {
    const TM_OrderTarget* target = _orderTarget.Get();
    const TM_Customer* customer = target ? target->customer.Get() : nullptr;
    return customer && customer->CurrentAction() == TM_Customer::Action::Order;
}

}  // namespace TimeManagement
