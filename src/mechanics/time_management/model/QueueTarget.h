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
    int Capacity() const;
    bool FollowersAllowed() const { return Capacity() > 1; }
    // The nearest free waiting spot (smallest depth, the first found on ties), or null.
    virtual QueueTarget* GetFreeQueueTarget(bool includeSelf);
    // The deepest spot behind this one (the later one on ties), or this one.
    QueueTarget* GetLastQueueTarget();
    // Numbers the depths of the spots behind this one; a spot reachable on several paths
    // keeps its shortest distance.
    void IncrementQueueDepth();
    // This spot or any spot behind it.
    bool QueueContainsTarget(const QueueTarget* target) const;
    // When place is held, its customer hides its bubble and is forced to leave, and the place
    // is freed. despawnPoint is not used: the leaving customer picks its own.
    void ClearQueueTarget(QueueTarget* place, CustomerTarget* despawnPoint);
    // Removes target from the spots directly behind this one.
    void DisableQueueToThisTarget(QueueTarget* target);
};

}  // namespace TimeManagement
