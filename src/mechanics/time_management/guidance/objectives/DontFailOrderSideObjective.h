#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Order;

// Fails at the first failed order of a watched customer (any customer when the list is empty);
// a name watches every customer whose object name starts with it.
class DontFailOrderSideObjective : public TM_SideObjective {
public:
    std::vector<std::string> customerNames;

    void Init() override;
    std::string GetObjectivesName() const override { return "_dont_fail_order"; }

private:
    void OnOrderComplete(TM_Order* order, bool success);

};

}  // namespace TimeManagement
