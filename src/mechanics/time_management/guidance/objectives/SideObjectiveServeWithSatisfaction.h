#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Customer;

// Counts the customers who pay with at least the target satisfaction (hearts, 0 to 5).
class SideObjectiveServeWithSatisfaction : public TM_SideObjective {
public:
    float targetSatisfaction = 0;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveServeWithSatisfaction"; }

private:
    void OnCustomerPaid(TM_Customer* customer);
};

}  // namespace TimeManagement
