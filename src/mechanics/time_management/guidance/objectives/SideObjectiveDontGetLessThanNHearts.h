#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Customer;

// Fails as soon as any customer's hearts fall below minimumHearts.
class SideObjectiveDontGetLessThanNHearts : public TM_SideObjective {
public:
    int minimumHearts = 0;

    void Init() override;
    std::string GetObjectivesName() const override { return "_dont_get_less_than_n_hearts"; }

private:
    void OnCustomerHeartsChange(TM_Customer* customer, int hearts);

};

}  // namespace TimeManagement
