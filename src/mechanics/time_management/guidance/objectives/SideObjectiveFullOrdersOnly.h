#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace TimeManagement {

class TM_EventManager;
class TM_Operative;
class TM_Order;
class Item;

// Every order must be served whole in one hand-over: the first hand-over that leaves an order
// unfinished, or finishes one that was started earlier, fails it.
class SideObjectiveFullOrdersOnly : public Root::ROOT_Objective {
public:
    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "_full_orders_only"; }

private:
    void OnOrderService(TM_Operative* operative, TM_Order* order, const std::vector<Item*>& servedItems);

    engine::Weak<TM_EventManager> bus_;
    engine::Subscription orderService_;
};

}  // namespace TimeManagement
