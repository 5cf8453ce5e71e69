#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace TimeManagement {

class TM_EventManager;
class TM_Customer;

// Fails as soon as any customer's hearts fall below minimumHearts.
class SideObjectiveDontGetLessThanNHearts : public Root::ROOT_Objective {
public:
    int minimumHearts = 0;

    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "_dont_get_less_than_n_hearts"; }

private:
    void OnCustomerHeartsChange(TM_Customer* customer, int hearts);

    engine::Weak<TM_EventManager> bus_;
    engine::Subscription heartsChange_;
};

}  // namespace TimeManagement
