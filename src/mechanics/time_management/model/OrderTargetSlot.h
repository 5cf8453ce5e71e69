#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "story/Node.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

class CustomerTarget;
class OrderTerminal;
class QueueTarget;
class TM_OrderTarget;

// A place where an order target can be put at run time (a mooring for a boat, a stand for a
// spawned variant), with the walking-graph connections the placed target takes over.
class OrderTargetSlot : public engine::Component {
public:
    engine::Weak<TM_OrderTarget> orderTarget;
    engine::Weak<CustomerTarget> spawnPoint;
    engine::Weak<CustomerTarget> despawnPoint;
    std::vector<engine::Weak<QueueTarget>> queueTargets;
    engine::Weak<Root::Node> node;
    // The target appears at the end of the slot's spawn animation; the slot may free itself early.
    bool factorySlot = false;
    engine::Weak<OrderTerminal> terminal;
    // Where a parked target is put first.
    engine::Weak<engine::GameObject> queueSpot;
    // With factorySlot: free once the customer is consuming.
    bool releaseBeforeConsume = false;

    // Holds no order target and its object is active in the hierarchy.
    bool Enabled() const;
    // A factory slot releasing early forgets its target once the customer consumes.
    void Update() override;
    // Bound to the end of the spawn animation: the held target appears and calls its next customer.
    void OnSpawnAnimationEnd();
};

}  // namespace TimeManagement
