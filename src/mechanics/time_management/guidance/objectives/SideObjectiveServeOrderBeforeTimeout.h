#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Customer;
class TM_Order;

// A watched customer (named targetCustomerName, or "<name>-..." copies of it; any customer
// when empty) must never lose an order: each served order lets its script event succeed once
// more and a served sequence is ordered again; the first lost order fails the objective.
class SideObjectiveServeOrderBeforeTimeout : public TM_SideObjective {
public:
    std::string targetCustomerName;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveServeOrderBeforeTimeout"; }

private:
    void OnOrderComplete(TM_Order* order, bool success);
    // The customer orders its sequence once more, as fresh orders of the same items.
    static void RepeatOrders(TM_Customer& customer);

};

}  // namespace TimeManagement
