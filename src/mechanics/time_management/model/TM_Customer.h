#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "story/BubbleOrderSource.h"
#include "story/PathWalker.h"

namespace engine {
class Transform;
}

namespace Root {
class ROOT_Timeline;
}

namespace TimeManagement {

class CustomerTarget;
class Follower;
class Item;
class TM_Order;
class TM_OrderTarget;
class TimelineEventORDER;

// A character that visits a time-management level to be served; its order bubble reads it
// as a bubble customer.
class TM_Customer : public Root::PathWalker, public Root::IBubbleCustomer {
public:
    enum class Action { Occupy = 0, Think = 1, Order = 2, Consume = 3, ProceedToCheckout = 4, Checkout = 5, Leave = 6, Despawn = 7, ForcedLeave = 8 };
    enum class Mood { Happy = 0, Neutral = 1, Annoyed = 2, Angry = 3 };
    static constexpr float kMaxSatisfaction = 5;

    TM_Customer();
    ~TM_Customer() override;


    engine::Weak<CustomerTarget> currentTarget;
    TM_Order* order = nullptr;  // the order being played, one of orders
    std::vector<std::unique_ptr<TM_Order>> orders;
    std::vector<engine::Weak<Follower>> followers;
    bool paid = false;
    engine::Weak<TimelineEventORDER> orderEvent;
    float satisfaction = 3.4f;
    float satisfactionDropSpeed = 0.05f;
    Action nextAction = Action::Occupy;
    int dialogueOptionIndex = -1;
    bool ignoreHint = false;
    std::string walkAnimationToNextOrder;
    int currentOrderIndex = 0;
    // Order indexes that wait for the script; shared with the script event that made them.
    std::shared_ptr<std::vector<int>> queuedOrdersIndexes = std::make_shared<std::vector<int>>();
    bool useAutoDialog = false;
    // The item the customer must be given first, or none.
    engine::Weak<Item> key;
    float thinkingTime = 0;
    // The satisfaction a Fill bubble shows.
    float onSimpleServiceSatisfaction = 0;
    std::string GenericName;

    const std::string& TimelineId() const { return timelineId_; }
    // The order target the customer is at or walks to; none on a plain queue spot.
    TM_OrderTarget* OrderTarget() const { return orderTarget_.Get(); }
    // The running action: one before nextAction (Occupy before the first).
    Action CurrentAction() const;
    // Orders not yet finished, the current one included.
    int OrdersLeft() const override { return static_cast<int>(orders.size()) - currentOrderIndex; }
    int GroupSize() const { return static_cast<int>(followers.size()) + 1; }
    // A leave has started.
    bool IsLeaving() const;
    // Whether the timeline may delete it as a leftover: while the gameplay is skipped, or
    // until a leave has started.
    virtual bool CanDeleteCustomer() const;
    // Kept in 0..5.
    void SetSatisfaction(float value);
    // Its bubble aims at point (a spot's); none keeps the current one.
    void SetBubblePoint(engine::Transform* point);

    // Next action Occupy, the walker active, satisfaction clamped, a fresh order list; the
    // customer joins the order manager's list.
    virtual void Init(float initialSatisfaction);
    // Hides the bubble, fails an unfinished order, leaves the order manager's list and is
    // despawned at once.
    virtual void InstantLeave();
    // Starts leaving: joins the timeline's leaving customers, fails an unfinished order,
    // leaves the order manager's list and walks to the despawn spot (forced: the target's
    // forced one when set; without a target the level's); with no spot to go to it is
    // despawned at once rather than left standing.
    virtual void Leave(bool forcedLeave);
    // Leaves the lists that know it and destroys its object (and its followers').
    void Despawn();
    // Refills the consume queues from the current order's missing items.
    void GetConsumeAnimations();
    // The next priority animation, else fromOrderTarget when set, else the next normal one, else "eat".
    std::string NextConsumeAnimation(const std::string& fromOrderTarget);
    // Hides the bubble, deactivates the order, takes target or a free spot of its queue
    // (clearing the last spot when none is free), enters or leaves the active customers by
    // the target's satisfaction mode, reserves the spot and walks there. A missing target is
    // reported and the customer leaves.
    void GoToOrderPoint(TM_OrderTarget* target, bool withFollowers = true);
    // Stores the id and listens for the gameplay timeline's released queued orders.
    void SetTimelineId(const std::string& id);
    // Raises CustomerPaid, plays the cash sound when asked, adds the customer's value to the
    // level score and marks it paid.
    void Pay(bool playPaySound);

    // Whether the script released the order at currentOrderIndex for this customer.
    bool QueuedOrderPlayed() const;
    // The gameplay timeline played a queued event: a waiting customer whose order was
    // released stops waiting.
    void CheckForQueuedOrder();
    bool IsWaitingForQueuedOrder = false;

    void OnDestroy() override;

    // --- What its order bubble reads ---
    Root::IBubbleCustomer::Action BubbleAction() const override;
    bool WaitsForKeyOnly() const override;
    float Satisfaction() const override { return satisfaction; }
    float SimpleServiceSatisfaction() const override { return onSimpleServiceSatisfaction; }
    bool IsStoryCustomer() const override { return false; }
    // Serve-a-customer side objectives are not built yet, so none names a customer.
    bool NamedByServeObjective() const override { return false; }
    Root::BubbleSpeaker* OrderTargetSpeaker() const override;

protected:
    void HideBubble();
    void WalkToSpot(CustomerTarget* spot, bool withFollowers);

    std::string timelineId_;
    engine::Weak<TM_OrderTarget> orderTarget_;
    std::deque<std::string> _consumeAnimations, _priorityConsumeAnimations;
    engine::Subscription queuedSubscription_;
    engine::Weak<Root::ROOT_Timeline> subscribedTimeline_;
};

}  // namespace TimeManagement
