#include "mechanics/time_management/guidance/objectives/SideObjectiveFullOrdersOnly.h"

#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void SideObjectiveFullOrdersOnly::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::OrderService, *this, [this](TM_Operative* o, TM_Order* order, const std::vector<Item*>& served) {
        OnOrderService(o, order, served);
    });
}

void SideObjectiveFullOrdersOnly::OnOrderService(TM_Operative* /*operative*/, TM_Order* order,
                                                 const std::vector<Item*>& servedItems) {
    if (servedItems.empty() || !order || IsComplete()) return;
    // The bus hears the hand-over after the order took it: a whole order is done and was full.
    if (!(order->Success() && order->IsFullOrder)) Complete(false);
}

}  // namespace TimeManagement
