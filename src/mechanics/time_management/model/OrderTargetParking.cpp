#include "mechanics/time_management/model/OrderTargetParking.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/OrderTargetBoat.h"
#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"

namespace TimeManagement {

void OrderTargetParking::Enqueue(TM_OrderTarget* target) {
    if (target) orderTargets.emplace_back(target);
}

OrderTargetSlot* OrderTargetParking::FirstFreeSlot() const {
    for (const auto& slot : orderTargetSlots)
        if (OrderTargetSlot* s = slot.Get(); s && s->Enabled()) return s;
    return nullptr;
}

void OrderTargetParking::Update() {
    if (orderTargets.empty()) return;
    OrderTargetSlot* slot = FirstFreeSlot();
    if (!slot) return;
    engine::Weak<TM_OrderTarget> target = orderTargets.front();
    orderTargets.pop_front();
    // A destroyed target just leaves the queue.
    if (target) StartRoutine(CallOrderTarget(target, engine::Weak<OrderTargetSlot>(slot)));
}

engine::Routine OrderTargetParking::CallOrderTarget(engine::Weak<TM_OrderTarget> target, engine::Weak<OrderTargetSlot> slot) {
    TM_OrderTarget* t = target.Get();
    OrderTargetSlot* s = slot.Get();
    if (!t || !s) co_return;
    s->orderTarget.Reset(t);
    const engine::GameObject* spot = s->queueSpot.Get();
    const engine::Vec3 to = spot ? spot->GetTransform().Position() : s->GetTransform().Position();
    t->Translate(to - t->GetTransform().Position());
    s->HandOverConnections(*t);
    engine::Weak<TM_Customer> who(t->customer.Get());
    Root::Node* node = s->node.Get();
    if (TM_Customer* c = who.Get()) {
        c->SetNodes(node, node);
        c->AllowSatisfactionDrop(false);
    }
    TM_ServicePoint* own = t->GetComponent<TM_ServicePoint>();
    if (TM_ServicePoint* slotPoint = s->GetComponent<TM_ServicePoint>(); own && slotPoint) {
        own->SetCleaningServicePointParent(slotPoint);
        own->node = slotPoint->node;
        own->operativeRole = slotPoint->operativeRole;
    }
    if (TM_Customer* c = who.Get()) {
        const std::vector<FollowerTarget*> spots = t->GetGameObject().GetComponents<FollowerTarget>();
        for (size_t i = 0; i < c->followers.size() && i < spots.size(); ++i)
            if (Follower* follower = c->followers[i].Get()) follower->SetNodes(spots[i]->node.Get(), spots[i]->node.Get());
    }
    OrderTargetSlot::TakeGuidesFromNodeGraph(own);
    OrderTargetSlot::TakeGuidesFromNodeGraph(t);
    if (auto* boat = dynamic_cast<OrderTargetBoat*>(t)) {
        co_await boat->Move(s->GetTransform().Position());
        if (TM_Customer* c = who.Get()) c->AllowToLeave(true);
    }
    if (TM_Customer* c = who.Get()) c->PerformNextAction();
}

}  // namespace TimeManagement
