#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "story/Node.h"

namespace TimeManagement {

class CustomerTarget;
class QueueTarget;
class TM_OrderTarget;

// A place where an order target can be put at run time, with the connections it takes over.
class OrderTargetSlot : public engine::Component {
public:
    engine::Weak<TM_OrderTarget> orderTarget;
    engine::Weak<CustomerTarget> spawnPoint;
    engine::Weak<CustomerTarget> despawnPoint;
    std::vector<engine::Weak<QueueTarget>> queueTargets;
    engine::Weak<Root::Node> node;

    // Holds no order target and its object is active in the hierarchy.
    bool Enabled() const;
};

}  // namespace TimeManagement
