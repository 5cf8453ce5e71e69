#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/BubbleOrderSource.h"
#include "story/PathWalker.h"

namespace engine {
class Transform;
}

namespace Root {
class Actor;
class Bubble;
class BubbleSpeaker;
class ROOT_PathTarget;
class ROOT_Timeline;
}  // namespace Root

namespace TimeManagement {

class CustomerTarget;
class Follower;
class Item;
class TM_Order;
class TimelineEventORDER;

// A character that visits a time-management level to be served. It runs its own action
// machine: each step takes the routine of its next action from its order target and runs it
// on itself; between steps its patience (satisfaction) falls while it waits. Its order
// bubble reads it as a bubble customer.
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
    Mood mood = Mood::Happy;
    int dialogueOptionIndex = -1;
    bool ignoreHint = false;
    // An operative holding items of the order is serving it.
    bool HasItemNeededForOrder = false;
    std::string walkAnimationToNextOrder;
    int currentOrderIndex = 0;
    std::string GenericName;
    bool IsWaitingForQueuedOrder = false;
    // Order indexes that wait for the script; shared with the script event that made them.
    std::shared_ptr<std::vector<int>> queuedOrdersIndexes = std::make_shared<std::vector<int>>();
    std::vector<engine::Weak<Root::Actor>> followerActors;
    bool useAutoDialog = false;
    // The item the customer must be given first, or none.
    engine::Weak<Item> key;
    float thinkingTime = 0;
    int _previousHearts = 0;
    bool satisfactionDropAllowed = false;
    // When false the per-frame step does not time the customer out at zero satisfaction.
    bool _isAllowedToLeave = true;
    // The separate patience of a fill-bubble order.
    float onSimpleServiceSatisfaction = 0;
    // Stay-occupied targets this customer holds, and those to make dirty at checkout.
    std::vector<engine::Weak<TM_OrderTarget>> _occupiedTargets, dirtyTargets;
    std::vector<TM_OrderTarget::Type> visitedTargetsTypes;
    // A one-off consume time set when an item with a custom time is served.
    float nextCustomConsumeTime = 0;
    float simpleServiceSatisfactionDrop = 0;

    // --- Derived state ---
    const std::string& TimelineId() const { return timelineId_; }
    // The order target of currentTarget; none on a plain queue spot.
    TM_OrderTarget* OrderTarget() const { return orderTarget_.Get(); }
    void SetOrderTarget(TM_OrderTarget* target) { orderTarget_.Reset(target); }
    // Satisfaction rounded up (3.01 gives 4), 0..5.
    int Hearts() const;
    int GroupSize() const { return static_cast<int>(followers.size()) + 1; }
    // The running action: one before nextAction (Occupy before the first).
    Action CurrentAction() const;
    bool HasNextOrder() const { return currentOrderIndex + 1 < static_cast<int>(orders.size()); }
    // Orders not yet finished, the current one included.
    int OrdersLeft() const override { return static_cast<int>(orders.size()) - currentOrderIndex; }
    // A leave has started (nextAction one past Leave or one past ForcedLeave).
    bool IsLeaving() const;
    // The speaker on the customer's object, found on first use; none without one.
    Root::BubbleSpeaker* GetBubbleSpeaker() const;
    // The speaker's bubble; none without a speaker.
    Root::Bubble* Bubble() const;
    void SetBubble(Root::Bubble* bubble);
    // The last group animation, replayed after interruptions ("ambient" at first).
    const std::string& LastPlayedAnimationName() const { return lastPlayedAnimationName_; }
    void SetLastPlayedAnimationName(std::string name) { lastPlayedAnimationName_ = std::move(name); }
    // Happy/Neutral/Annoyed/Angry by the balance thresholds; Neutral without an order.
    Mood GetMood() const;

    // --- The visit ---
    // Next action Occupy, the walker active, satisfaction clamped, a fresh order list, the
    // followers' actors listed; the customer joins the order manager's list.
    virtual void Init(float initialSatisfaction);
    // Whether the timeline may delete it as a leftover: while the gameplay is skipped, or
    // until a leave has started.
    virtual bool CanDeleteCustomer() const;
    // The action machine: stops every routine running on the customer, then starts the
    // routine of nextAction (mostly the order target's) and advances nextAction.
    virtual void PerformNextAction();
    // nextAction = action, then the machine.
    void PerformAction(Action action);
    // The script skips the customer: it drops its target and places, fails an unfinished
    // order and is despawned at once.
    virtual void InstantLeave();
    // Stores the id and listens for the gameplay timeline's released queued orders.
    void SetTimelineId(const std::string& id);
    void SetQueuedOrdersIndexes(std::shared_ptr<std::vector<int>> indexes);
    // Hides the bubble, deactivates the order, takes target or a free spot of its queue
    // (clearing the last spot when none is free), enters or leaves the active customers by
    // the target's satisfaction mode, reserves the spot and walks there with its group. A
    // missing target is reported and the customer leaves.
    void GoToOrderPoint(TM_OrderTarget* target, bool withFollowers = true);
    // Kept in 0..5.
    void SetSatisfaction(float value);
    // Its bubble aims at point (a spot's); none keeps the current one.
    void SetBubblePoint(engine::Transform* point);
    // Raises CustomerPaid, plays the cash sound when asked, adds the customer's value to the
    // level score and marks it paid.
    void Pay(bool playPaySound);

    // --- Animations ---
    // Plays on the customer and every follower (looping); unless hardcodedMood the name is
    // cut at its first "_" and gets the mood suffix ("_happy", "_annoyed", "_angry").
    void GroupPlayAnimation(const std::string& animationName, bool hardcodedMood, bool setLastPlayedAnimation);
    void PlayLastPlayedAnimation();
    // GroupPlayAnimation(name, false, true), for scene and animation callbacks.
    void PlayAnimation(const std::string& animationName);
    // Refills the consume queues from the current order's missing items.
    void GetConsumeAnimations();
    // The next priority animation, else fromOrderTarget when set, else the next normal one, else "eat".
    std::string NextConsumeAnimation(const std::string& fromOrderTarget);
    // Remembers the name as last played; each member of the group eats its own next thing.
    void GroupConsume(const std::string& consumeAnimation);
    // Follower i walks to pathTargets[i] (the last one when fewer), then idles and plays
    // onSuccessAnimationName when set.
    void FollowersWalkTo(const std::vector<Root::ROOT_PathTarget*>& pathTargets, const std::string& onSuccessAnimationName);

    // --- Hearts (serving) ---
    void IncreaseSatisfaction();
    // One more and, with a bubble, its last heart animates.
    void AddHeart();
    void AddHeartBeforeLast();
    void RefillCurrentHeart();
    bool CurrentHeartIsFull() const;
    void AllowSatisfactionDrop(bool allow) { satisfactionDropAllowed = allow; }
    void AllowToLeave(bool allow) { _isAllowedToLeave = allow; }

    // --- Several orders ---
    // Advances currentOrderIndex; the order there, or none past the end.
    TM_Order* GetNextOrder();
    // Makes order current and sends the customer to its target (the same one starts again
    // at Occupy).
    void PlayOrder(TM_Order* nextOrder, bool allowSatisfactionDrop);
    // Whether the script released the order at currentOrderIndex for this customer.
    bool QueuedOrderPlayed() const;
    // The gameplay timeline played a queued event: a waiting customer whose order was
    // released plays it.
    void CheckForQueuedOrder();
    void BeginWaitingForQueuedOrder();
    // An occupiable target that does not stay occupied stands the customer up and becomes dirty.
    void ReleaseOccupiableTarget(TM_OrderTarget* target);

    // --- Leaving ---
    // Walks to target (then Despawn) with the group; listed as going to despawn meanwhile.
    void GoToDespawnPoint(CustomerTarget* target);
    // Leaves the lists that know it and destroys its object (and its followers').
    void Despawn();

    void OnUpdate() override;
    void OnDestroy() override;

    // --- What its order bubble reads ---
    Root::IBubbleCustomer::Action BubbleAction() const override;
    bool WaitsForKeyOnly() const override;
    float Satisfaction() const override { return satisfaction; }
    float SimpleServiceSatisfaction() const override { return onSimpleServiceSatisfaction; }
    bool IsStoryCustomer() const override { return false; }
    // The level's side objective counts this customer's orders: its bubble keeps the count
    // to itself.
    bool NamedByServeObjective() const override;
    Root::BubbleSpeaker* OrderTargetSpeaker() const override;

protected:
    void HideBubble();
    void WalkToSpot(CustomerTarget* spot, bool withFollowers);
    // The routine of a customer action at the order target, checked to exist.
    engine::Routine TargetRoutine(engine::Routine (TM_OrderTarget::*routine)());
    // The script event's target for the order's category and the group's size.
    TM_OrderTarget* EventOrderTarget(const TM_Order& forOrder);
    bool OrderIndexQueued(int index) const;
    // The order at currentOrderIndex, or none past the end.
    TM_Order* CurrentOrder() const;
    bool RenewableEvent() const;
    // "simpleServiceRenewDelay" for the spot the customer is on.
    float RenewDelay();
    // No place to go to (a missing target, no free spot): the customer leaves by force.
    virtual void GiveUp();
    // A step that needs an order target and has none is reported and given up; true then.
    bool GaveUpWithoutTarget(bool needsTarget);
    void ListFollowerActors();

    // Routines run on the customer.
    engine::Routine WaitForQueuedOrder(engine::Weak<TM_OrderTarget> target);
    // Renews the order of a simple-service event after delay seconds and walks back.
    engine::Routine DelayedOrder(float delay, Action delayedAction);
    // All its work in the first step, then one frame.
    engine::Routine Leave(bool forcedLeave);
    void StartLeaving(bool forcedLeave);
    // Whether a forced leave from this target reports the customer's hearts gone.
    bool LeavesUnhappy(const TM_OrderTarget* target) const;

    std::string timelineId_;
    engine::Weak<TM_OrderTarget> orderTarget_;
    std::deque<std::string> _consumeAnimations, _priorityConsumeAnimations;
    mutable engine::Weak<Root::BubbleSpeaker> bubbleSpeaker_;
    std::string lastPlayedAnimationName_ = "ambient";
    // Its leave ran: places freed, registry left, on its way out.
    bool leaveStarted_ = false;
    engine::Subscription queuedSubscription_;
    engine::Weak<Root::ROOT_Timeline> subscribedTimeline_;
};

}  // namespace TimeManagement
