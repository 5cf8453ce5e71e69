#pragma once
#include <functional>
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/CustomerTarget.h"

namespace TimeManagement {

// A customer spot of a waiting line: it lists the spots directly behind it, so an order
// target heads a tree of queue spots. The searches below walk that tree; a spot met again
// on the way down (a cycle in the scene data) is reported once and not entered again.
class QueueTarget : public CustomerTarget {
public:
    std::vector<engine::Weak<QueueTarget>> queueTargets;
    // Steps back from the head order target; 0 when not counted (and for the head).
    int depth = 0;

    // The customer and its followers: follower spots on the object + 1.
    int Capacity() const;
    bool FollowersAllowed() const { return Capacity() > 1; }
    // A customer arriving to wait loses patience; one with a key shows it and its order is
    // shown as waiting. The walker idles.
    void Interact(Root::PathWalker* walker, std::function<void()> onFinish) override;
    // The waiting customer's key, when someone waits here.
    std::vector<Item*> GetOrderItems() const override;
    // The nearest free waiting spot (smallest depth, the first found on ties), or null.
    virtual QueueTarget* GetFreeQueueTarget(bool includeSelf);
    // The waiting customer nearest the front that caller can take (group fits, key matches),
    // searched depth first; queueTarget is the spot it waits on (this spot when none).
    virtual TM_Customer* GetCustomerFromQueue(const QueueTarget* caller, QueueTarget*& queueTarget);
    // The deepest spot behind this one (the later one on ties), or this one.
    QueueTarget* GetLastQueueTarget();
    // Numbers the depths of the spots behind this one; a spot reachable on several paths
    // keeps its shortest distance. Heads inside another head's tree (the register's lines,
    // each heading its own queue) get the same depths whichever of them counts first.
    void IncrementQueueDepth();
    // This spot or any spot behind it.
    bool QueueContainsTarget(const QueueTarget* target) const;
    // When place is held, its customer hides its bubble and is forced to leave, and the place
    // is freed. despawnPoint is not used: the leaving customer picks its own.
    void ClearQueueTarget(QueueTarget* place, CustomerTarget* despawnPoint);
    // Removes target from the spots directly behind this one (depths are not counted again).
    void DisableQueueToThisTarget(QueueTarget* target);

protected:
    // Marks the spot as on the current search path for as long as it lives. Entering a spot
    // that is already on the path reports the cycle (once per spot) and reads as not entered.
    class Visit {
    public:
        explicit Visit(const QueueTarget& spot);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;
        bool Entered() const { return entered_; }

    private:
        const QueueTarget& spot_;
        bool entered_;
    };

private:
    // Reports, once for this spot, that a search met it again on its own path.
    void ReportCycle() const;
    // A count's walk: links every spot it reaches to the spot it was reached from and lists
    // the spots after all those behind them, each once.
    void LinkForCount(std::vector<QueueTarget*>& postOrder, std::vector<const QueueTarget*>& seen);
    // One more than the nearest spot in front of this one that a count linked, or 0 when none.
    int DepthFromFront() const;

    // The spots directly in front of this one, as counts found them.
    std::vector<engine::Weak<QueueTarget>> countedFrom_;

    mutable bool onSearchPath_ = false;
    mutable bool cycleReported_ = false;
};

}  // namespace TimeManagement
