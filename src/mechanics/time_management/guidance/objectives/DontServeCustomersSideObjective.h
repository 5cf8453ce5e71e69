#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Order;

// Fails at the first order of a watched customer served successfully (any customer when the
// list is empty); a name watches every customer whose object name starts with it.
class DontServeCustomersSideObjective : public TM_SideObjective {
public:
    std::vector<std::string> customerNames;

    void Init() override;
    std::string GetObjectivesName() const override { return "_dont_serve_customers"; }

private:
    void OnOrderComplete(TM_Order* order, bool success);

};

}  // namespace TimeManagement
