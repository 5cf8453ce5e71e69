/*
 * Runs one customer's visit as a state machine, from taking a place through ordering, consuming
 * and paying to leaving. nextAction names the step to run next; PerformNextAction starts that
 * step's routine and moves the value on by one, so the numeric order of the actions matters.
 * Several orders are played one after another, and some are held until the timeline releases them.
 * OnUpdate drains satisfaction while the step allows it and forces the customer out when it runs
 * dry. Once StartLeaving has set leaveStarted_, the machine runs no further step, and the way out
 * ends in Despawn.
 */
#include "mechanics/time_management/model/TM_Customer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "content/GameSoundMarker.h"
#include "content/ROOT_AudioManager.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTargetOccupiable.h"
#include "mechanics/time_management/model/TM_LevelCrowd.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_OrderEvents.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleComponentHearts.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

// After a leave starts, nextAction sits one past Leave (7) or one past ForcedLeave (9).
constexpr int kLeftNormally = static_cast<int>(TM_Customer::Action::Leave) + 1;
// With ForcedLeave at 9 this is 10, beyond the range PerformNextAction accepts, so no step follows
// a forced leave.
constexpr int kLeftForced = static_cast<int>(TM_Customer::Action::ForcedLeave) + 1;

Root::ROOT_BalanceManager* Balance() { return Root::Reach<Root::ROOT_BalanceManager>(); }

// Asked by every customer every frame: made once, not per question (most are past the short
// strings' inline size).
const std::string kSatisfactionDropFrozen = "satisfactionDropFrozen";
const std::string kSimpleServiceDropSpeed = "simpleServiceDropSpeed";
const std::string kHappyThreshold = "happyThreshold";
const std::string kNeutralThreshold = "neutralThreshold";
const std::string kAnnoyedThreshold = "annoyedThreshold";
const std::string kNoObjectName;

// The fallback also covers a level without a balance manager: with the 0 that GetMood passes, any
// value above 0 then reads as Happy and 0 itself as Angry.
float BalanceFloat(const std::string& name, float fallback) {
    Root::ROOT_BalanceManager* balance = Balance();
    return balance ? balance->GetValueFloat(name, fallback) : fallback;
}

// Neutral has no suffix: its animation is the bare name.
const char* MoodSuffix(TM_Customer::Mood mood) {
    switch (mood) {
        case TM_Customer::Mood::Happy: return "_happy";
        case TM_Customer::Mood::Annoyed: return "_annoyed";
        case TM_Customer::Mood::Angry: return "_angry";
        case TM_Customer::Mood::Neutral: break;
    }
    return "";
}

// Either link is enough to make the spot the customer's own, whether it is named as the actual or
// as the virtual customer.
bool HoldsSpot(const CustomerTarget& spot, const TM_Customer* who) { return spot.customer.Get() == who || spot.virtualCustomer.Get() == who; }

}  // namespace

TM_Customer::TM_Customer() = default;
TM_Customer::~TM_Customer() = default;

// --- Derived state ---

int TM_Customer::Hearts() const {
    // Rounded up, so a heart that has begun to drain still counts: 2.1 gives 3, and the count
    // reaches 0 when satisfaction does.
    return std::clamp(static_cast<int>(std::ceil(satisfaction)), 0, static_cast<int>(kMaxSatisfaction));
}

// PerformNextAction moves nextAction on before the started step has run, so the step in progress
// is one behind it. Occupy is treated as its own current step, as nothing comes before it in a
// visit.
TM_Customer::Action TM_Customer::CurrentAction() const {
    if (nextAction == Action::Occupy) return Action::Occupy;
    return static_cast<Action>(static_cast<int>(nextAction) - 1);
}

// This is also true during the delay of a renewable order after a Leave or ForcedLeave step,
// because nextAction is advanced in the same way there. leaveStarted_ is what tells a real
// departure apart.
bool TM_Customer::IsLeaving() const {
    const int next = static_cast<int>(nextAction);
    return next == kLeftNormally || next == kLeftForced;
}

// The component is searched for on first use and then kept weakly, so a speaker that has gone is
// looked up again instead of being used.
Root::BubbleSpeaker* TM_Customer::GetBubbleSpeaker() const {
    if (Root::BubbleSpeaker* speaker = bubbleSpeaker_.Get()) return speaker;
    bubbleSpeaker_.Reset(GetComponent<Root::BubbleSpeaker>());
    return bubbleSpeaker_.Get();
}

Root::Bubble* TM_Customer::Bubble() const {
    Root::BubbleSpeaker* speaker = GetBubbleSpeaker();
    return speaker ? speaker->bubble.Get() : nullptr;
}

void TM_Customer::SetBubble(Root::Bubble* bubble) {
    if (Root::BubbleSpeaker* speaker = GetBubbleSpeaker()) speaker->bubble.Reset(bubble);
}

TM_Customer::Mood TM_Customer::GetMood() const {
    if (!order) return Mood::Neutral;
    // A fill order drains its own meter, so the mood follows that meter while there is an order
    // target, and the hearts otherwise.
    const bool fill = order->bubbleType == Root::Bubble::BubbleType::Fill && OrderTarget();
    const float value = fill ? onSimpleServiceSatisfaction : satisfaction;
    // The comparisons are strict and run from the top down, so the thresholds must fall from happy
    // to annoyed. With 3, 2 and 1, a value of exactly 3 is Neutral and exactly 1 is Angry.
    if (value > BalanceFloat(kHappyThreshold, 0)) return Mood::Happy;
    if (value > BalanceFloat(kNeutralThreshold, 0)) return Mood::Neutral;
    if (value > BalanceFloat(kAnnoyedThreshold, 0)) return Mood::Annoyed;
    return Mood::Angry;
}

// A leaving customer still has its walk and its Despawn ahead, so it may not be deleted from
// outside, except while the timeline is being skipped.
bool TM_Customer::CanDeleteCustomer() const {
    if (const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>(); launcher && launcher->SkippingTimeline()) return true;
    return !IsLeaving();
}

void TM_Customer::SetSatisfaction(float value) { satisfaction = std::clamp(value, 0.0f, kMaxSatisfaction); }

void TM_Customer::SetBubblePoint(engine::Transform* point) {
    Root::BubbleSpeaker* speaker = GetBubbleSpeaker();
    if (!speaker || !point) return;
    if (!speaker->Initialized()) speaker->Init();
    speaker->bubblePointTransform.Reset(point);
}

void TM_Customer::HideBubble() { Root::BubbleSpeaker::HideBubble(GetBubbleSpeaker()); }

// --- The visit ---

void TM_Customer::Init(float initialSatisfaction) {
    nextAction = Action::Occupy;
    IsActive = true;
    if (Root::Actor* actor = GetComponent<Root::Actor>()) actor->SetPathWalker(this);
    SetSatisfaction(initialSatisfaction);
    mood = GetMood();
    // order is a raw pointer into orders, so both are cleared together. Orders for the new visit
    // have to be added after Init.
    orders.clear();
    order = nullptr;
    currentOrderIndex = 0;
    ListFollowerActors();
    if (TM_OrderManager* registry = LevelState(GetWorld()).OrderManager()) registry->AddCustomer(this);
}

// The animation calls use this list, while walking uses followers. It must be rebuilt when
// followers change, or newcomers walk along without being animated with the group.
void TM_Customer::ListFollowerActors() {
    followerActors.clear();
    for (const auto& weak : followers)
        if (Follower* follower = weak.Get())
            if (Root::Actor* actor = follower->GetComponent<Root::Actor>()) followerActors.emplace_back(actor);
}

void TM_Customer::SetTimelineId(const std::string& id) {
    timelineId_ = id;
    Root::ROOT_Timeline* timeline = LevelState(GetWorld()).GameplayTimeline();
    // The old subscription is removed before a new one is made; otherwise a second call would
    // leave two callbacks checking for the queued order.
    if (Root::ROOT_Timeline* old = subscribedTimeline_.Get(); old && queuedSubscription_) old->onQueuedEventPlayed.Remove(queuedSubscription_);
    queuedSubscription_ = {};
    subscribedTimeline_.Reset(timeline);
    if (timeline) queuedSubscription_ = timeline->onQueuedEventPlayed.Add(this, [this] { CheckForQueuedOrder(); });
}

// A null list becomes an empty one. A given list stays shared, so indexes added later by another
// holder count here too.
void TM_Customer::SetQueuedOrdersIndexes(std::shared_ptr<std::vector<int>> indexes) {
    queuedOrdersIndexes = indexes ? std::move(indexes) : std::make_shared<std::vector<int>>();
}

// Picks a spot at the target or in its line, reserves it and starts the walk. It may end in a
// leave instead, so a caller that sets state afterwards has to check leaveStarted_, as
// DelayedOrder does.
void TM_Customer::GoToOrderPoint(TM_OrderTarget* target, bool withFollowers) {
    if (!target) {
        // Nothing below may walk to a missing target: the customer goes instead of standing
        // in the level for good.
        Root::ROOT_DebugManager::LogError("Target for customer: " + GetGameObject().Name() + " is null");
        GiveUp();
        return;
    }
    HideBubble();
    // The order stays inactive during the walk until the Order step activates it again.
    if (order) order->Deactivate();
    CustomerTarget* spot = nullptr;
    // A spot already held is used again, so a customer sent back to its own target does not join
    // the line behind itself.
    if (target == OrderTarget() || HoldsSpot(*target, this)) {
        spot = target;
    } else {
        spot = target->GetFreeQueueTarget(true);
        if (!spot) {
            // With the line full, its last place is cleared, which can send the customer there
            // away, and the search is then repeated once.
            target->ClearQueueTarget(target->GetLastQueueTarget(), nullptr);
            // It stood on the last place itself: it was the one sent away.
            if (IsLeaving() || leaveStarted_) return;
            spot = target->GetFreeQueueTarget(true);
        }
    }
    if (!spot) {
        // A queue whose last spot could not be freed (it is the target itself, held by a
        // customer that stays): nowhere to stand.
        Root::ROOT_DebugManager::LogError("No free place for customer: " + GetGameObject().Name() + " at " + target->GetGameObject().Name());
        GiveUp();
        return;
    }
    currentTarget.Reset(spot);
    // The spot can be an order target itself, share its object with one, or be a plain queue
    // place. In the last case orderTarget_ becomes empty, and a step that needs a target makes the
    // customer give up.
    TM_OrderTarget* spotTarget = dynamic_cast<TM_OrderTarget*>(spot);
    if (!spotTarget) spotTarget = spot->GetGameObject().GetComponent<TM_OrderTarget>();
    orderTarget_.Reset(spotTarget);
    if (spotTarget) {
        if (spotTarget->satisfactionMode == TM_OrderTarget::SatisfactionMode::Freeze) OrderEvents(GetWorld()).RemoveFromActiveList(*this);
        else LevelCrowd(GetWorld()).AddActiveCustomer(*this);
    }
    // Reserved before the walk starts, so the spot is taken during the walk and not just on
    // arrival.
    spot->Reserve(this);
    WalkToSpot(spot, withFollowers);
}

void TM_Customer::WalkToSpot(CustomerTarget* spot, bool withFollowers) {
    // The spot may be destroyed while the customer is walking, so the callbacks hold it weakly and
    // do nothing once it has gone.
    engine::Weak<CustomerTarget> weakSpot(spot);
    auto arrived = [this, weakSpot] {
        CustomerTarget* at = weakSpot.Get();
        if (!at) return;
        const bool atOrderTarget = dynamic_cast<TM_OrderTarget*>(at) || at->GetGameObject().GetComponent<TM_OrderTarget>();
        // An order still held by the timeline does not begin on arrival at an order target: the
        // customer waits there until CheckForQueuedOrder plays it. At a plain queue place the
        // usual interaction runs.
        if (OrderIndexQueued(currentOrderIndex) && atOrderTarget) {
            BeginWaitingForQueuedOrder();
            return;
        }
        at->Interact(this, nullptr);
    };
    WalkTo(spot, arrived, [this] { Idle(); }, false, walkAnimationToNextOrder);
    if (!withFollowers) return;
    const std::vector<FollowerTarget*> places = spot->GetGameObject().GetComponents<FollowerTarget>();
    // Followers are matched to places by index: with 3 followers and 2 places, the third is not
    // sent and stays where it is.
    for (size_t i = 0; i < followers.size() && i < places.size(); ++i) {
        Follower* follower = followers[i].Get();
        if (!follower) continue;
        engine::Weak<FollowerTarget> place(places[i]);
        engine::Weak<Follower> who(follower);
        follower->WalkTo(
            places[i],
            [weakSpot, place, who] {
                CustomerTarget* at = weakSpot.Get();
                Follower* f = who.Get();
                if (at && f) at->FollowerInteract(f, place.Get());
            },
            [who] {
                if (Follower* f = who.Get()) f->Idle();
            },
            false, walkAnimationToNextOrder);
    }
}

// Jumps to a step out of turn; the routine of the step in progress is stopped on the way.
void TM_Customer::PerformAction(Action action) {
    if (leaveStarted_) return;
    nextAction = action;
    PerformNextAction();
}

// Gives the steps one shared null check. Without a target an empty routine comes back, and
// PerformNextAction tests Valid() before starting it.
engine::Routine TM_Customer::TargetRoutine(engine::Routine (TM_OrderTarget::*routine)()) {
    TM_OrderTarget* target = OrderTarget();
    if (!target) return {};
    return (target->*routine)();
}

// Runs the step in nextAction, then advances it. With Think pending, the target's Think routine
// starts while nextAction already names the step after it; code that wants the running step has to
// use CurrentAction.
void TM_Customer::PerformNextAction() {
    // Once a leave has started the machine has nothing more to run.
    if (leaveStarted_ || static_cast<int>(nextAction) > static_cast<int>(Action::ForcedLeave)) return;
    // The former step's routine has to stop first, or two steps would drive the customer at once.
    StopAllRoutines();
    TM_OrderTarget* target = OrderTarget();
    const Action action = nextAction;
    // The steps listed here use the target without a further check. ProceedToCheckout needs one
    // just when no order follows, since a following order brings its own target.
    const bool needsTarget = action == Action::Occupy || action == Action::Think || action == Action::Order || action == Action::Consume ||
                             action == Action::Checkout || (action == Action::ProceedToCheckout && !HasNextOrder());
    if (GaveUpWithoutTarget(needsTarget)) return;
    engine::Routine chosen;
    bool drop = false;
    switch (action) {
        case Action::Occupy:
            for (const auto& weak : followers)
                if (Follower* follower = weak.Get()) follower->orderTarget.Reset(target);
            key.Reset();
            // Places that stay occupied are listed once each, so that leaving can free them even
            // after the customer has moved on to another target.
            if (target->stayOccupied && std::none_of(_occupiedTargets.begin(), _occupiedTargets.end(),
                                                     [target](const engine::Weak<TM_OrderTarget>& t) { return t.Get() == target; }))
                _occupiedTargets.emplace_back(target);
            chosen = TargetRoutine(&TM_OrderTarget::Occupy);
            visitedTargetsTypes.push_back(target->type);
            break;
        case Action::Think: chosen = TargetRoutine(&TM_OrderTarget::Think); break;
        case Action::Order:
            ModelEvents(GetWorld()).CustomerOrder(*this);
            if (order) order->Activate();
            chosen = TargetRoutine(&TM_OrderTarget::Order);
            drop = true;
            break;
        case Action::Consume: chosen = TargetRoutine(&TM_OrderTarget::Consume); break;
        case Action::ProceedToCheckout:
            // GetNextOrder has already raised currentOrderIndex, so the queue test below concerns
            // the coming order, not the finished one.
            if (TM_Order* next = GetNextOrder()) {
                if (!OrderIndexQueued(currentOrderIndex)) {
                    // PlayOrder sets nextAction and the drop flag itself; returning here keeps the
                    // shared lines at the end from overwriting them.
                    PlayOrder(next, false);
                    return;
                }
                if (TimelineEventORDER* event = orderEvent.Get()) OrderEvents(GetWorld()).SetEventCustomerKey(*event, next->orderKeyName);
                chosen = WaitForQueuedOrder(engine::Weak<TM_OrderTarget>(EventOrderTarget(*next)));
            } else {
                chosen = TargetRoutine(&TM_OrderTarget::ProceedToCheckout);
            }
            break;
        case Action::Checkout:
            ModelEvents(GetWorld()).CustomerCheckout(*this);
            chosen = TargetRoutine(&TM_OrderTarget::Checkout);
            drop = true;
            break;
        case Action::Leave:
            // A renewable event keeps its customer: after the delay it orders again at the same
            // target instead of leaving.
            if (RenewableEvent() && target) chosen = DelayedOrder(RenewDelay(), Action::Order);
            else chosen = Leave(false);
            break;
        case Action::Despawn:
        case Action::ForcedLeave:
            if (RenewableEvent() && target) {
                chosen = DelayedOrder(RenewDelay(), Action::Order);
                // The pose during the delay depends on the finished order: after a success the
                // target's after-consume animation, otherwise the before-think one.
                const bool succeeded = order && order->Success();
                GroupPlayAnimation(succeeded ? target->afterConsumeAnimation : target->beforeThinkAnimation, !target->useCustomerMoodForAnimations,
                                   true);
            } else {
                chosen = Leave(true);
            }
            break;
    }
    // Order and Checkout turn the drain on; the other steps that get this far turn it off.
    satisfactionDropAllowed = drop;
    // Advanced before the routine starts, because a routine may set nextAction itself, as
    // WaitForQueuedOrder does through PlayOrder. Advancing afterwards could overwrite that choice.
    nextAction = static_cast<Action>(static_cast<int>(action) + 1);
    if (chosen.Valid()) StartRoutine(std::move(chosen));
}

// True means that the customer is already on its way out, so the caller must return without
// touching the step.
bool TM_Customer::GaveUpWithoutTarget(bool needsTarget) {
    if (!needsTarget || OrderTarget()) return false;
    Root::ROOT_DebugManager::LogError("Target for customer: " + GetGameObject().Name() + " is null");
    GiveUp();
    return true;
}

// Goes straight to a forced leave, past the step machine and its renewal branch. nextAction is set
// first, so IsLeaving already holds when the routine starts.
void TM_Customer::GiveUp() {
    StopAllRoutines();
    nextAction = static_cast<Action>(kLeftForced);
    StartRoutine(Leave(true));
}

// The delay is looked up under the name of the customer's current spot, so it can differ from
// place to place. Without a balance manager it is 0.
float TM_Customer::RenewDelay() {
    const CustomerTarget* spot = currentTarget.Get();
    Root::ROOT_BalanceManager* balance = Balance();
    return balance ? balance->GetValueForObject("simpleServiceRenewDelay", spot ? spot->GetGameObject().Name() : std::string(), nullptr) : 0.0f;
}

bool TM_Customer::RenewableEvent() const {
    TimelineEventORDER* event = orderEvent.Get();
    return event && OrderEvents(GetWorld()).OrderRenewable(*event);
}

// Without a timeline event there is no target, and GoToOrderPoint then makes the customer give up.
TM_OrderTarget* TM_Customer::EventOrderTarget(const TM_Order& forOrder) {
    TimelineEventORDER* event = orderEvent.Get();
    return event ? OrderEvents(GetWorld()).EventOrderTarget(*event, forOrder.orderTargetCategory, GroupSize()) : nullptr;
}

// These are positions in orders; without a list no order is held back.
bool TM_Customer::OrderIndexQueued(int index) const {
    return queuedOrdersIndexes && std::find(queuedOrdersIndexes->begin(), queuedOrdersIndexes->end(), index) != queuedOrdersIndexes->end();
}

void TM_Customer::Pay(bool playPaySound) {
    // The event and the score go out while paid still has its old value.
    ModelEvents(GetWorld()).CustomerPaid(*this);
    if (playPaySound)
        if (Root::ROOT_AudioManager* audio = Root::Reach<Root::ROOT_AudioManager>()) audio->PlaySound(Root::GameSoundMarker::useCash, &GetGameObject());
    ScoreSink(GetWorld()).AddScore(*this);
    paid = true;
}

// --- Animations ---

void TM_Customer::GroupPlayAnimation(const std::string& animationName, bool hardcodedMood, bool setLastPlayedAnimation) {
    // The name is kept as passed. A replay strips and adds the suffix anew, so it matches the mood
    // of that later moment.
    if (setLastPlayedAnimation) lastPlayedAnimationName_ = animationName;
    std::string shown = animationName;
    // The name is cut at its first underscore before the mood is added: idle_happy becomes
    // idle_angry for Angry and idle for Neutral. A base name must hold no underscore of its own,
    // since sit_idle would turn into sit_angry.
    if (!hardcodedMood) shown = animationName.substr(0, animationName.find('_')) + MoodSuffix(mood);
    if (Root::Actor* actor = GetComponent<Root::Actor>()) actor->PlayAnimation(shown, true);
    for (const auto& weak : followerActors)
        if (Root::Actor* actor = weak.Get()) actor->PlayAnimation(shown, true);
}

void TM_Customer::PlayLastPlayedAnimation() { GroupPlayAnimation(lastPlayedAnimationName_, false, false); }

void TM_Customer::PlayAnimation(const std::string& animationName) { GroupPlayAnimation(animationName, false, true); }

// Rebuilds both queues from the items still left in the order, so it has to run after order has
// changed, as in PlayOrder.
void TM_Customer::GetConsumeAnimations() {
    _consumeAnimations.clear();
    _priorityConsumeAnimations.clear();
    if (!order) {
        _consumeAnimations.push_back("eat");
        return;
    }
    for (const auto& weak : order->itemsLeft) {
        const Item* item = weak.Get();
        if (!item) continue;
        // An item's own animation goes into the priority queue, which NextConsumeAnimation uses up
        // before it considers the target's animation or the item types.
        if (!item->consumeAnimation.empty()) _priorityConsumeAnimations.push_back(item->consumeAnimation);
        else if (item->type == Item::ItemType::Drink) _consumeAnimations.push_back("drink");
        else if (item->type == Item::ItemType::Text) _consumeAnimations.push_back("read");
        else _consumeAnimations.push_back("eat");
    }
}

// Each draw from a queue uses up its entry, so the group spreads over the items. With a drink and
// a text item left, no animations of their own and none from the target, the customer gets drink,
// the first follower read and the second eat.
std::string TM_Customer::NextConsumeAnimation(const std::string& fromOrderTarget) {
    auto take = [](std::deque<std::string>& queue) {
        std::string next = queue.front();
        queue.pop_front();
        return next;
    };
    if (!_priorityConsumeAnimations.empty()) return take(_priorityConsumeAnimations);
    if (!fromOrderTarget.empty()) return fromOrderTarget;
    if (!_consumeAnimations.empty()) return take(_consumeAnimations);
    return "eat";
}

void TM_Customer::GroupConsume(const std::string& consumeAnimation) {
    lastPlayedAnimationName_ = consumeAnimation;
    const std::string own = NextConsumeAnimation(consumeAnimation);
    if (Root::Actor* actor = GetComponent<Root::Actor>()) actor->PlayAnimation(own, true);
    for (const auto& weak : followerActors)
        if (Root::Actor* actor = weak.Get()) actor->PlayAnimation(NextConsumeAnimation(consumeAnimation), true);
}

void TM_Customer::FollowersWalkTo(const std::vector<Root::ROOT_PathTarget*>& pathTargets, const std::string& onSuccessAnimationName) {
    if (pathTargets.empty()) return;
    for (size_t i = 0; i < followers.size(); ++i) {
        Follower* follower = followers[i].Get();
        if (!follower) continue;
        engine::Weak<Follower> who(follower);
        // Followers beyond the number of targets share the last one: with 4 followers and 2
        // targets, the second, third and fourth all walk to the second target.
        follower->WalkTo(
            pathTargets[std::min(i, pathTargets.size() - 1)],
            [who, onSuccessAnimationName] {
                Follower* f = who.Get();
                if (!f) return;
                // Idle comes first, so that the arrival animation is the last one requested and
                // stays.
                f->Idle();
                if (onSuccessAnimationName.empty()) return;
                if (Root::Actor* actor = f->GetComponent<Root::Actor>()) actor->PlayAnimation(onSuccessAnimationName, true);
            },
            [who] {
                if (Follower* f = who.Get()) f->Idle();
            },
            false, "");
    }
}

// --- Hearts ---

void TM_Customer::IncreaseSatisfaction() { SetSatisfaction(satisfaction + 1); }

// Adds a whole heart without refilling the current one: 2.4 becomes 3.4, up to kMaxSatisfaction.
// The bubble, when there is one, is given the new value before its heart is animated.
void TM_Customer::AddHeart() {
    SetSatisfaction(satisfaction + 1);
    if (Root::Bubble* bubble = Bubble()) {
        bubble->SetMood(satisfaction);
        bubble->AnimateLastHeartOnService(1, {3, 3, 0});
    }
}

// Rounds up first, so the heart being drained is refilled as well: 2.4 becomes 4, if the maximum
// allows it.
void TM_Customer::AddHeartBeforeLast() { SetSatisfaction(std::ceil(satisfaction) + 1); }

// 2.4 becomes 3, while a whole value stays as it is, so 0 does not gain a heart.
void TM_Customer::RefillCurrentHeart() { SetSatisfaction(std::ceil(satisfaction)); }

bool TM_Customer::CurrentHeartIsFull() const {
    float fraction = satisfaction - std::floor(satisfaction);
    // A whole value such as 3 has a fraction of 0 although its last heart is full, so it is read
    // as 1.
    if (fraction == 0) fraction = 1;
    return fraction >= Root::BubbleComponentHearts::heartMaxThreshold;
}

// --- Several orders ---

TM_Order* TM_Customer::GetNextOrder() {
    // The index rises even when no order follows, so this is no mere look ahead: with 2 orders,
    // index 1 becomes 2 and null comes back. Call it once per change of order.
    ++currentOrderIndex;
    if (currentOrderIndex < 0 || currentOrderIndex >= static_cast<int>(orders.size())) return nullptr;
    return orders[static_cast<size_t>(currentOrderIndex)].get();
}

// Makes an order current and restarts the cycle at Occupy. The customer either stays at the same
// target, or gives up its old place and walks to the new one; with no new target, GoToOrderPoint
// sends it away.
void TM_Customer::PlayOrder(TM_Order* nextOrder, bool allowSatisfactionDrop) {
    order = nextOrder;
    IsWaitingForQueuedOrder = false;
    TimelineEventORDER* event = orderEvent.Get();
    if (event && order) OrderEvents(GetWorld()).SetEventCustomerKey(*event, order->orderKeyName);
    GetConsumeAnimations();
    TM_OrderTarget* newTarget = order ? EventOrderTarget(*order) : nullptr;
    nextAction = Action::Occupy;
    satisfactionDropAllowed = allowSatisfactionDrop;
    TM_OrderTarget* old = OrderTarget();
    // At the same target nothing is released and nobody walks; the target's callback runs the
    // Occupy step directly.
    if (newTarget && newTarget == old) {
        old->Interact(this, [this] { PerformNextAction(); });
        return;
    }
    if (old) {
        if (old->cleanable) {
            // A place that stays occupied is just noted in dirtyTargets, at most once; any other
            // cleanable place becomes dirty now.
            if (!old->stayOccupied) old->SetDirty(true);
            else if (std::none_of(dirtyTargets.begin(), dirtyTargets.end(), [old](const engine::Weak<TM_OrderTarget>& t) { return t.Get() == old; }))
                dirtyTargets.emplace_back(old);
        }
        old->FollowersRelease(followers);
        old->StandUp(this);
        old->TryRelease();
    }
    // The link is cleared once the place is released. If GoToOrderPoint then gives up,
    // StartLeaving would otherwise release the old target a second time.
    SetOrderTarget(nullptr);
    GoToOrderPoint(newTarget, true);
}

// The result is read as the highest order index released for this timeline id, negative when there
// is none. With 1 released, orders 0 and 1 may start and order 2 still waits.
bool TM_Customer::QueuedOrderPlayed() const {
    const int released = LevelCrowd(GetWorld()).QueuedOrderPlayed(timelineId_);
    return released >= 0 && released >= currentOrderIndex;
}

TM_Order* TM_Customer::CurrentOrder() const {
    if (currentOrderIndex < 0 || currentOrderIndex >= static_cast<int>(orders.size())) return nullptr;
    return orders[static_cast<size_t>(currentOrderIndex)].get();
}

// Runs on the timeline's event and once when the wait begins, so it has to ignore customers that
// are not waiting.
void TM_Customer::CheckForQueuedOrder() {
    if (!IsWaitingForQueuedOrder || !QueuedOrderPlayed()) return;
    const CustomerTarget* spot = currentTarget.Get();
    // The typeid test matches QueueTarget exactly and not classes derived from it. Satisfaction
    // may drop on the way to the new order just when the customer waited in such a place.
    PlayOrder(CurrentOrder(), spot && typeid(*spot) == typeid(QueueTarget));
}

void TM_Customer::BeginWaitingForQueuedOrder() {
    // Set before the check at the end, which ignores a customer that is not marked as waiting.
    IsWaitingForQueuedOrder = true;
    Idle();
    // Standing at the order target itself, the customer occupies it while it waits; anywhere else
    // it stays idle.
    if (TM_OrderTarget* target = OrderTarget(); target && target == currentTarget.Get()) StartRoutine(target->Occupy());
    // The release may have come during the walk, and no further event would announce it, so it is
    // checked once here.
    CheckForQueuedOrder();
}

// Plays the order if it is already released, walks to its target to wait there, or waits where the
// customer stands. The routine itself does not wait: it ends, and the timeline's event carries the
// visit on.
engine::Routine TM_Customer::WaitForQueuedOrder(engine::Weak<TM_OrderTarget> weakTarget) {
    TM_OrderTarget* target = weakTarget.Get();
    if (QueuedOrderPlayed()) {
        PlayOrder(CurrentOrder(), false);
    } else if (target != currentTarget.Get()) {
        if (TM_OrderTarget* old = OrderTarget(); old && old != target) {
            old->FollowersRelease(followers);
            old->TryRelease();
            ReleaseOccupiableTarget(old);
            SetOrderTarget(nullptr);
        }
        MoveToCurrentTarget();
        GoToOrderPoint(target, true);
    } else {
        BeginWaitingForQueuedOrder();
    }
    co_return;
}

void TM_Customer::ReleaseOccupiableTarget(TM_OrderTarget* target) {
    // Other kinds of target, and places that stay occupied, are left alone, so callers may pass
    // whatever target they have, null included.
    if (!target || target->stayOccupied || !dynamic_cast<OrderTargetOccupiable*>(target)) return;
    target->StandUp(this);
    target->SetDirty(true);
}

engine::Routine TM_Customer::DelayedOrder(float delay, Action delayedAction) {
    // Think and Order are the accepted ways to resume; any other request becomes Order.
    if (delayedAction != Action::Think && delayedAction != Action::Order) delayedAction = Action::Order;
    HideBubble();
    co_await engine::WaitSeconds{delay};
    if (order) order->Renew();
    TM_OrderTarget* target = OrderTarget();
    if (target) target->DisplayConsumeEffects(false);
    GoToOrderPoint(target, true);
    // GoToOrderPoint may have given up, and the leave's own nextAction must then stand. Otherwise
    // the visit resumes at the chosen step and skips Occupy.
    if (!leaveStarted_) nextAction = delayedAction;
}

// --- Leaving ---

engine::Routine TM_Customer::Leave(bool forcedLeave) {
    // The whole departure is set going here, before the first wait; as a routine it can be started
    // like any other step.
    StartLeaving(forcedLeave);
    co_await engine::NextFrame{};
}

bool TM_Customer::LeavesUnhappy(const TM_OrderTarget* target) const {
    // Complete alone is not enough: an order that ended without success counts as not served.
    const bool served = order && order->Complete() && order->Success();
    // Hearts run out while away (a boat's trip) leave a served guest unhappy all the same.
    if (!target || satisfaction <= 0) return true;
    switch (target->paymentType) {
        // Without any order, a customer is content at an automatically paid place but unhappy at
        // an unpaid one. With other payment types a forced leave is unhappy even after a served
        // order.
        case PaymentType::Auto: return order && !served;
        case PaymentType::None: return !served;
        default: return true;
    }
}

void TM_Customer::StartLeaving(bool forcedLeave) {
    // A second leave (a late routine of a target asking again) would free its places twice.
    if (leaveStarted_) return;
    // Set before the calls below, so that one which leads back here stops at the check above.
    leaveStarted_ = true;
    nextAction = static_cast<Action>(forcedLeave ? kLeftForced : kLeftNormally);
    engine::GameObject& self = GetGameObject();
    LevelCrowd(GetWorld()).SetLeavingCustomer(self, true);
    satisfactionDropAllowed = false;
    HideBubble();
    TM_OrderTarget* target = OrderTarget();
    // Places paid automatically or not at all send their served guests out by force too; those
    // leave content, so there only a guest whose order was not served reports its hearts gone.
    if (forcedLeave && LeavesUnhappy(target)) ModelEvents(GetWorld()).CustomerHeartsChange(*this, 0);
    if (Current()) MoveToCurrentTarget();
    else Root::ROOT_DebugManager::LogError("Failed to set customer's position: " + self.Name());

    CustomerTarget* despawn = nullptr;
    if (target) {
        // The forced exit applies when the target has one; otherwise both kinds of leave use the
        // regular despawn point.
        despawn = forcedLeave && target->forcedDespawnPoint ? target->forcedDespawnPoint.Get() : target->despawnPoint.Get();
        target->FollowersRelease(followers);
        target->StandUp(this);
        target->TryRelease();
        for (const auto& weak : _occupiedTargets) {
            TM_OrderTarget* held = weak.Get();
            if (!held) continue;
            // A forced leave marks a kept place dirty if it can be cleaned. It is released just
            // when this customer still holds it, so a place that has passed to someone else stays
            // theirs.
            if (forcedLeave) held->SetDirty(held->cleanable);
            if (HoldsSpot(*held, this)) held->ForceRelease();
        }
    } else {
        despawn = LevelCrowd(GetWorld()).GlobalDespawn();
    }
    // A plain queue spot is given up too, or the line behind it would wait for ever.
    if (CustomerTarget* spot = currentTarget.Get(); spot && spot->customer.Get() == this) spot->customer.Reset();

    // An order still open is completed with both flags false; a finished one keeps its result.
    if (order && !order->Complete()) order->CompleteOrder(false, false);
    // Kept in a local because GoToDespawnPoint may end in Destroy; the lines after it then use
    // nothing of this customer. Removal comes before UpdateQueue, so the checkout line is worked
    // out without it.
    TM_OrderManager* registry = LevelState(GetWorld()).OrderManager();
    if (registry) registry->RemoveCustomer(this);
    GoToDespawnPoint(despawn);
    if (registry)
        if (CheckoutRegister* checkout = registry->checkoutRegister.Get()) checkout->UpdateQueue();
}

void TM_Customer::GoToDespawnPoint(CustomerTarget* target) {
    OrderEvents(GetWorld()).RemoveFromActiveList(*this);
    if (!target || !target->node.Get()) {
        // Nowhere to walk: it goes at once rather than standing in the level for good.
        Despawn();
        return;
    }
    // The customer can be destroyed before the walk ends, for example by InstantLeave, so the
    // callback holds it weakly.
    engine::Weak<TM_Customer> self(this);
    auto despawn = [self] {
        if (TM_Customer* c = self.Get()) c->Despawn();
    };
    // Both callbacks despawn, so a walk that fails does not leave the customer standing in the
    // level.
    WalkTo(target, despawn, despawn, false, "");
    LevelCrowd(GetWorld()).SetGoingToDespawn(GetGameObject(), true);
    const std::vector<FollowerTarget*> places = target->GetGameObject().GetComponents<FollowerTarget>();
    for (size_t i = 0; i < followers.size(); ++i) {
        Follower* follower = followers[i].Get();
        if (!follower) continue;
        // Followers without an exit place of their own go at once: with 3 followers and 2 places,
        // the third is despawned where it stands.
        if (i >= places.size()) {
            follower->Despawn();
            continue;
        }
        engine::Weak<Follower> who(follower);
        auto gone = [who] {
            if (Follower* f = who.Get()) f->Despawn();
        };
        follower->WalkTo(places[i], gone, gone, false, "");
        LevelCrowd(GetWorld()).SetGoingToDespawn(follower->GetGameObject(), true);
    }
    if (TM_OrderManager* registry = LevelState(GetWorld()).OrderManager())
        if (CheckoutRegister* checkout = registry->checkoutRegister.Get()) checkout->CheckForDespawnStateChange();
}

// Leaves without a walk: places are released, the order is closed and the object is despawned
// within this call. Unlike StartLeaving, it raises no hearts event and does not itself mark kept
// places dirty.
void TM_Customer::InstantLeave() {
    HideBubble();
    if (TM_OrderTarget* target = OrderTarget()) {
        StopAllRoutines();
        target->FollowersRelease(followers);
        target->StandUp(this);
        // Its place is given up, so the target calls the next customer of its line.
        if (target->customer.Get() == this) target->TryRelease();
        for (const auto& weak : _occupiedTargets)
            if (TM_OrderTarget* held = weak.Get()) held->ForceRelease();
        SetOrderTarget(nullptr);
    }
    if (CustomerTarget* spot = currentTarget.Get(); spot && spot->customer.Get() == this) spot->customer.Reset();
    if (order && !order->Complete()) order->CompleteOrder(false, false);
    if (TM_OrderManager* registry = LevelState(GetWorld()).OrderManager()) registry->RemoveCustomer(this);
    Despawn();
}

// The final step of a departure. The records kept elsewhere are cleared before Destroy, while the
// object and its name can still be used to find them.
void TM_Customer::Despawn() {
    engine::GameObject& self = GetGameObject();
    LevelCrowd(GetWorld()).SetGoingToDespawn(self, false);
    if (TM_OrderManager* registry = LevelState(GetWorld()).OrderManager())
        if (CheckoutRegister* checkout = registry->checkoutRegister.Get()) checkout->CheckForDespawnStateChange();
    // Otherwise the launcher would keep an entry for an actor that is about to go.
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) launcher->SetSpawnedActor(self.Name(), nullptr);
    // The timeline can outlive the customer and its callback captures this, so the subscription
    // has to end here.
    if (Root::ROOT_Timeline* timeline = subscribedTimeline_.Get(); timeline && queuedSubscription_) timeline->onQueuedEventPlayed.Remove(queuedSubscription_);
    queuedSubscription_ = {};
    LevelCrowd(GetWorld()).SetLeavingCustomer(self, false);
    self.GetWorld().Destroy(&self);
}

void TM_Customer::OnDestroy() {
    // The group goes with its customer.
    for (const auto& weak : followers)
        if (Follower* follower = weak.Get()) follower->Despawn();
    // Covers a customer destroyed without a leave. After a leave this is a second call, so
    // RemoveCustomer has to accept a customer it no longer lists.
    if (TM_OrderManager* registry = LevelState(GetWorld()).OrderManager()) registry->RemoveCustomer(this);
}

// --- The per-frame step ---

void TM_Customer::OnUpdate() {
    // Movement goes on in every step; the rest of the update needs a step that lets satisfaction
    // drop.
    ManageMovement();
    if (!satisfactionDropAllowed) return;
    Root::ROOT_BalanceManager* balance = Balance();
    // True lets satisfaction drop; false holds it (no drop, hearts, mood or timeout).
    if (balance && !balance->GetValueBool(kSatisfactionDropFrozen, true)) return;

    // The stored count is compared with the count before this frame's drop, so a lost heart is
    // announced one update later. Falling from 3.01 to 2.99 leaves both at 4 in this frame; in the
    // next one they are 4 and 3, and the change goes out.
    const int previousHearts = _previousHearts;
    const int startHearts = Hearts();
    const std::string* objectName = &kNoObjectName;
    // The drop speed of a fill order can differ by place, so it is looked up under the name of the
    // order target or, in a line, of the queue place.
    if (const TM_OrderTarget* target = OrderTarget()) objectName = &target->GetGameObject().Name();
    else if (const auto* queue = dynamic_cast<const QueueTarget*>(currentTarget.Get())) objectName = &queue->GetGameObject().Name();

    const float dt = GetWorld().GetTime().DeltaTime();
    const bool fill = order && order->bubbleType == Root::Bubble::BubbleType::Fill;
    simpleServiceSatisfactionDrop = 0;
    // The last order stands for the whole visit: once it is complete, the fill meter no longer
    // drains. The speed is per second, so 0.5 over a frame of 0.02 seconds takes 0.01.
    if (fill && !orders.empty() && !orders.back()->Complete())
        simpleServiceSatisfactionDrop = (balance ? balance->GetValueForObject(kSimpleServiceDropSpeed, *objectName, nullptr) : 0.0f) * dt;
    // nextAction is one ahead, so this means that the Order step is in progress.
    const bool waitingForService = nextAction == Action::Consume;
    // One meter drains per frame: while a fill order waits for service, the hearts rest.
    if (fill && waitingForService)
        onSimpleServiceSatisfaction = std::clamp(onSimpleServiceSatisfaction - simpleServiceSatisfactionDrop, 0.0f, kMaxSatisfaction);
    else
        SetSatisfaction(satisfaction - satisfactionDropSpeed * dt);

    if (Root::Bubble* bubble = Bubble()) {
        if (previousHearts != startHearts) {
            // With Leave pending, the customer is at checkout, and the payment picture follows its
            // hearts: 3 hearts show the sprite at index 2. Without hearts, or with too few
            // sprites, the picture stays.
            if (nextAction == Action::Leave && Hearts() >= 1) {
                const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
                const std::vector<engine::Sprite>* payment = ui ? ui->paymentSprites() : nullptr;
                if (payment && Hearts() - 1 < static_cast<int>(payment->size())) bubble->ReplaceItemSprite((*payment)[static_cast<size_t>(Hearts() - 1)], 0);
            }
            ModelEvents(GetWorld()).CustomerHeartsChange(*this, Hearts());
        }
        bubble->UpdateMoodValue();
    }
    if (const Mood now = GetMood(); now != mood) {
        // Stored before the animation is replayed, because GroupPlayAnimation takes the suffix
        // from mood.
        mood = now;
        if (const Root::Actor* actor = GetComponent<Root::Actor>(); actor && !actor->CurrentAnimation().empty())
            GroupPlayAnimation(actor->CurrentAnimation(), false, true);
    }
    if (satisfaction <= 0 || previousHearts != startHearts) _previousHearts = Hearts();

    // A waiting fill order can run out on its own meter while hearts remain. _isAllowedToLeave can
    // hold the customer even then.
    const bool outOfPatience = satisfaction <= 0 || (fill && waitingForService && onSimpleServiceSatisfaction <= 0);
    if (outOfPatience && _isAllowedToLeave) {
        ModelEvents(GetWorld()).CustomerTimeout(OrderTarget(), *this);
        // Closed before the ForcedLeave step, which reads the order's result for the renewal pose
        // and for LeavesUnhappy.
        if (order) order->CompleteOrder(false, false);
        // With a renewable event and a target, this step waits and orders again instead of
        // leaving.
        nextAction = Action::ForcedLeave;
        PerformNextAction();
    }
}

// --- What its order bubble reads ---

Root::IBubbleCustomer::Action TM_Customer::BubbleAction() const {
    // Uses the step in progress and not nextAction, which is already one ahead.
    switch (CurrentAction()) {
        case Action::Occupy: return Root::IBubbleCustomer::Action::Occupy;
        case Action::Think: return Root::IBubbleCustomer::Action::Think;
        case Action::Order: return Root::IBubbleCustomer::Action::Order;
        default: return Root::IBubbleCustomer::Action::Other;
    }
}

bool TM_Customer::NamedByServeObjective() const { return ScoreSink(GetWorld()).CustomerNamedBySideObjective(GetGameObject().Name()); }

bool TM_Customer::WaitsForKeyOnly() const {
    const Item* wanted = key.Get();
    if (!wanted) return false;
    if (!order) return true;
    // Items are compared by identity, so another item of the same type in the order does not count
    // as the key.
    return std::none_of(order->itemsLeft.begin(), order->itemsLeft.end(), [wanted](const engine::Weak<Item>& i) { return i.Get() == wanted; });
}

Root::BubbleSpeaker* TM_Customer::OrderTargetSpeaker() const {
    const TM_OrderTarget* target = OrderTarget();
    return target ? target->TargetBubbleSpeaker() : nullptr;
}

}  // namespace TimeManagement
