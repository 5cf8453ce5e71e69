#include "mechanics/time_management/guidance/objectives/SideObjectiveFullOrdersOnly.h"

#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void SideObjectiveFullOrdersOnly::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    TM_EventManager* bus = TM_Managers::EventManager();
    if (!bus || orderService_) return;
    bus_.Reset(bus);
    orderService_ = bus->OrderService.Add(this, [this](TM_Operative* operative, TM_Order* order, const std::vector<Item*>& servedItems) { OnOrderService(operative, order, servedItems); });
}

void SideObjectiveFullOrdersOnly::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) bus->OrderService.Remove(orderService_);
    orderService_ = {};
    bus_.Reset();
}

void SideObjectiveFullOrdersOnly::OnOrderService(TM_Operative* /*operative*/, TM_Order* order, const std::vector<Item*>& servedItems) {
    if (servedItems.empty() || !order || IsComplete()) return;
    // The bus hears the hand-over after the order took it: a whole order is done and was full.
    if (!(order->Success() && order->IsFullOrder)) Complete(false);
}

}  // namespace TimeManagement
