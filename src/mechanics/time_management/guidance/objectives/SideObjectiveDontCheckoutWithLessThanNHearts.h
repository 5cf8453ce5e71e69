#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace TimeManagement {

class TM_EventManager;
class TM_Customer;

// Fails when a customer pays with fewer than minimumHearts hearts.
class SideObjectiveDontCheckoutWithLessThanNHearts : public Root::ROOT_Objective {
public:
    int minimumHearts = 0;

    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "SideObjectiveDontCheckoutWithLessThanNHearts"; }

private:
    void OnCustomerPaid(TM_Customer* customer);

    engine::Weak<TM_EventManager> bus_;
    engine::Subscription customerPaid_;
};

}  // namespace TimeManagement
