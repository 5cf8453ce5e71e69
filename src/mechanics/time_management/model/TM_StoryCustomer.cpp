#include "mechanics/time_management/model/TM_StoryCustomer.h"

#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/Actor.h"

namespace TimeManagement {

void TM_StoryCustomer::Init() {
    nextAction = Action::Occupy;
    if (Root::Actor* actor = GetComponent<Root::Actor>()) actor->SetPathWalker(this);
    orders.clear();
    order = nullptr;
    currentOrderIndex = 0;
    SetSatisfaction(kMaxSatisfaction);
    onSimpleServiceSatisfaction = kMaxSatisfaction;
}

void TM_StoryCustomer::Init(float /*initialSatisfaction*/) {
    if (TM_OrderManager* registry = ModelShell().OrderManager()) registry->AddCustomer(this);
    Init();
}

void TM_StoryCustomer::InstantLeave() {
    ModelShell().RemoveFromActiveList(*this);
    if (CustomerTarget* spot = currentTarget.Get(); spot && spot->customer.Get() == this) spot->customer.Reset();
    orderTarget_.Reset();
}

void TM_StoryCustomer::Leave(bool /*forcedLeave*/) {
    if (order && !order->Complete()) order->CompleteOrder(false);
    InstantLeave();
}

}  // namespace TimeManagement
