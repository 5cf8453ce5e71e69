#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Customer;

// Fails when a customer pays with fewer than minimumHearts hearts.
class SideObjectiveDontCheckoutWithLessThanNHearts : public TM_SideObjective {
public:
    int minimumHearts = 0;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveDontCheckoutWithLessThanNHearts"; }

private:
    void OnCustomerPaid(TM_Customer* customer);

};

}  // namespace TimeManagement
