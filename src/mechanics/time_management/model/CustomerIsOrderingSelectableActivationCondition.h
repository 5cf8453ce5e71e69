#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "ui/ISelectableActivationCondition.h"

namespace TimeManagement {

class TM_OrderTarget;

// Lets the controller cursor select an order target's station only while its customer orders.
class CustomerIsOrderingSelectableActivationCondition : public engine::Component, public Root::ISelectableActivationCondition {
public:
    void Awake() override;
    // The order target exists, has a live customer, and that customer's action is Order.
    bool ConditionIsMet() const override;

private:
    engine::Weak<TM_OrderTarget> _orderTarget;
};

}  // namespace TimeManagement
