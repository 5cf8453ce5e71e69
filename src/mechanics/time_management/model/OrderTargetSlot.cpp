#include "mechanics/time_management/model/OrderTargetSlot.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimEventReceivers.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/Node.h"
#include "story/NodeGraph.h"

namespace TimeManagement {

void OrderTargetSlot::Awake() {
    engine::AnimEventReceivers::On(GetGameObject()).Add(this, "OnSpawnAnimationEnd", [this](const engine::AnimationEvent&) { OnSpawnAnimationEnd(); });
}

bool OrderTargetSlot::Enabled() const { return !orderTarget.IsAlive() && GetGameObject().ActiveInHierarchy(); }

void OrderTargetSlot::Update() {
    if (!releaseBeforeConsume || !factorySlot) return;
    const TM_OrderTarget* held = orderTarget.Get();
    const TM_Customer* who = held ? held->customer.Get() : nullptr;
    // Consuming or further: the next variant may already be built here.
    if (who && static_cast<int>(who->nextAction) > static_cast<int>(TM_Customer::Action::Consume)) orderTarget.Reset();
}

void OrderTargetSlot::OnSpawnAnimationEnd() {
    if (!factorySlot) return;
    if (TM_OrderTarget* held = orderTarget.Get()) {
        held->GetGameObject().SetActive(true);
        held->CallCustomerFromQueue();
    }
}

void OrderTargetSlot::TakeGuidesFromNodeGraph(Root::ROOT_PathTarget* target) {
    if (!target) return;
    Root::Node* node = target->node.Get();
    if (!node) return;
    if (Root::NodeGraph* graph = node->GetGameObject().GetComponentInParent<Root::NodeGraph>(true)) graph->SetGuides(target);
}

void OrderTargetSlot::HandOverConnections(TM_OrderTarget& target) const {
    target.spawnPoint = spawnPoint;
    target.despawnPoint = despawnPoint;
    target.queueTargets = queueTargets;
    target.node = node;
    const std::vector<FollowerTarget*> own = target.GetGameObject().GetComponents<FollowerTarget>();
    const std::vector<FollowerTarget*> slots = GetGameObject().GetComponents<FollowerTarget>();
    for (size_t i = 0; i < std::min(own.size(), slots.size()); ++i) {
        own[i]->node = slots[i]->node;
        TakeGuidesFromNodeGraph(own[i]);
    }
}

}  // namespace TimeManagement
