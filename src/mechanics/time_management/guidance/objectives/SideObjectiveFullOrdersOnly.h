#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Operative;
class TM_Order;
class Item;

// Every order must be served whole in one hand-over: the first hand-over that leaves an order
// unfinished, or finishes one that was started earlier, fails it.
class SideObjectiveFullOrdersOnly : public TM_SideObjective {
public:
    void Init() override;
    std::string GetObjectivesName() const override { return "_full_orders_only"; }

private:
    void OnOrderService(TM_Operative* operative, TM_Order* order, const std::vector<Item*>& servedItems);

};

}  // namespace TimeManagement
