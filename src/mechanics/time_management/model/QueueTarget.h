#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/CustomerTarget.h"

namespace TimeManagement {

// A customer spot of a waiting line: it lists the spots directly behind it, so an order
// target heads a tree of queue spots.
class QueueTarget : public CustomerTarget {
public:
    std::vector<engine::Weak<QueueTarget>> queueTargets;
    // Steps back from the head order target; 0 when not counted (and for the head).
    int depth = 0;

    // The customer and its followers: follower spots on the object + 1.
    int Capacity() const { return {}; }  // TODO(model0)
    // The nearest free waiting spot, or null.
    virtual QueueTarget* GetFreeQueueTarget(bool /*includeSelf*/) { return {}; }  // TODO(model0)
    // The deepest spot behind this one (the later one on ties), or this one.
    QueueTarget* GetLastQueueTarget() { return {}; }  // TODO(model0)
    // Sends the customer holding place away and frees it.
    void ClearQueueTarget(QueueTarget* /*place*/, CustomerTarget* /*despawnPoint*/) {}  // TODO(model0)
    // Removes target from the spots directly behind this one.
    void DisableQueueToThisTarget(QueueTarget* /*target*/) {}  // TODO(model0)
};

}  // namespace TimeManagement
