/*
 * Runs a place where customers order, consume and pay, as routines that each cover one step of the
 * visit and normally end by asking the customer for its next action. Routines that wait hold the
 * customer weakly and test it again after a wait, because it may be gone by then. Releasing the
 * place clears the customer and then pulls the next one out of the queue. The steps also switch
 * scene objects through action lists, and leaving can make the place dirty until it is cleaned.
 */
#include "mechanics/time_management/model/TM_OrderTarget.h"

#include <algorithm>
#include <memory>

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/MechanicsConnector.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTerminal.h"
#include "mechanics/time_management/model/TM_ActiveWait.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

using ActionType = TM_OrderTarget::ActionObject::ActionType;

Root::ROOT_BalanceManager* Balance() { return Root::Reach<Root::ROOT_BalanceManager>(); }

Root::BubbleSpeaker* SpeakerOf(const TM_Customer* customer) { return customer ? customer->GetComponent<Root::BubbleSpeaker>() : nullptr; }

void HideCustomerBubble(const TM_Customer* customer) { Root::BubbleSpeaker::HideBubble(SpeakerOf(customer)); }

// The actor faces dir (west shows east mirrored).
void TurnTo(Root::Actor* actor, Root::Node::Dir dir) {
    if (!actor) return;
    // Filled in by DirectionToSkeletonType, so that call has to come before SetSkeleton uses it.
    bool flip = false;
    const Root::Actor::SkeletonType skeleton = Root::Actor::DirectionToSkeletonType(static_cast<int>(dir), flip);
    actor->SetSkeleton(skeleton, flip);
}

}  // namespace

// No launcher or no playing timeline counts as not finished.
bool TM_OrderTarget::TimelineFinishedAllEvents() {
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    const Root::ROOT_TimelineData* timeline = launcher ? launcher->PlayingTimeline() : nullptr;
    return timeline && timeline->AllEventsFinished;
}

TM_OrderTarget::TM_OrderTarget() = default;
TM_OrderTarget::~TM_OrderTarget() = default;

// --- Set-up and level ----------------------------------------------------------------------

void TM_OrderTarget::Start() {
    TM_PathTarget::Start();
    // A reference that is already set wins; the component on the same object is only the fallback.
    if (!servicePoint) servicePoint.Reset(GetComponent<TM_ServicePoint>());
    if (!bubbleSpeaker) bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    // Switches off the parent object, not just this component; a place without a parent stays on.
    if (!Mechanics::MechanicsConnector::IsThisMechanicConnected(Mechanics::MechanicsEnum::TIME_MANAGEMENT))
        if (engine::GameObject* parent = GetGameObject().Parent()) parent->SetActive(false);
}

// Repeats the lookups of Start, so it does not depend on Start having run first.
void TM_OrderTarget::Init() {
    if (!bubbleSpeaker) bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    if (!servicePoint) servicePoint.Reset(GetComponent<TM_ServicePoint>());
    if (queueDestination) IncrementQueueDepth();
    // The clean pass comes first to switch off objects left on by earlier serving and to drop the
    // old cleaning item; a place that starts dirty would otherwise keep them, since the dirty
    // branch resets neither.
    SetDirty(false);
    SetDirty(_dirtyOnInit);
    InitActionObjects();
}

void TM_OrderTarget::InitOnGameplay() { SetDirty(_dirtyOnInit); }

// Sets the starting state only: delay and action type play no part here.
void TM_OrderTarget::InitActionObjects() {
    for (const ActionObject& entry : actionObjects) {
        engine::GameObject* object = entry.actionObject.Get();
        if (!object) {
            Root::ROOT_DebugManager::LogWarning("Empty action object for order target: " + GetGameObject().Name());
            // A missing object is logged and passed over so that the remaining entries still get
            // their starting state.
            continue;
        }
        object->SetActive(entry._activeOnInit);
    }
}

// Falls back to a fresh lookup without storing it, so it also works before Start or Init has
// filled bubbleSpeaker.
Root::BubbleSpeaker* TM_OrderTarget::TargetBubbleSpeaker() const {
    if (Root::BubbleSpeaker* speaker = bubbleSpeaker.Get()) return speaker;
    return GetGameObject().GetComponent<Root::BubbleSpeaker>();
}

// --- Customers and the queue ---------------------------------------------------------------

void TM_OrderTarget::Reserve(TM_Customer* who) {
    QueueTarget::Reserve(who);
    // The service point keeps its own reference to the customer, which must follow this one;
    // reserving for null clears it.
    if (TM_ServicePoint* point = servicePoint.Get()) point->customer.Reset(who);
    // Started after the reservation, because the routine reads customer before its first wait and
    // ends at once if there is none.
    if (!onWalkInActions.empty()) StartRoutine(HandleOnWalkInObjects());
}

// Only customers act on arrival; another walker, such as a follower, is just set idle. The finish
// callback is not called.
void TM_OrderTarget::Interact(Root::PathWalker* walker, std::function<void()> /*onFinish*/) {
    auto* arrived = dynamic_cast<TM_Customer*>(walker);
    if (!arrived) {
        if (walker) walker->Idle();
        return;
    }
    // Forces the Occupy step, where a customer waiting for a queued order gets its following
    // action stored instead of performed.
    if (arrived->IsWaitingForQueuedOrder) arrived->nextAction = TM_Customer::Action::Occupy;
    arrived->PerformNextAction();
}

CustomerTarget* TM_OrderTarget::GetCustomerTarget() { return GetFreeQueueTarget(true); }

// Moves waiting customers up, one per pass. Each move frees a spot that the next pass can offer to
// someone further back, and the loop ends as soon as no useful move is left or the place is
// locked.
void TM_OrderTarget::CallCustomerFromQueue() {
    while (!locked) {
        QueueTarget* waitingSpot = nullptr;
        TM_Customer* waiting = GetCustomerFromQueue(this, waitingSpot);
        QueueTarget* free = GetFreeQueueTarget(true);
        if (!waiting || !waitingSpot || !free) return;
        // A group of 3 does not move to a spot with capacity 2 if it would occupy it next. The
        // call ends here, so nobody behind that group is tried.
        if (free->Capacity() < waiting->GroupSize() && waiting->nextAction == TM_Customer::Action::Occupy) return;
        // Customers move only to a smaller depth: from depth 2 to a free depth 1 is a move, from 1
        // to 1 or to 2 is not. Without this test a customer could be shifted between spots and the
        // loop might not end.
        if (free->depth >= waitingSpot->depth) return;
        // A place with a key takes only a customer carrying that same item; a different customer
        // at the head stops the queue.
        if (key.IsAlive() && waiting->key.Get() != key.Get()) return;
        // Freed before the walk begins, so that the next pass finds this spot empty.
        waitingSpot->customer.Reset();
        waiting->GoToOrderPoint(this, FollowersAllowed());
    }
}

// Gives an empty list without a customer or an order, and leaves out items that have died.
std::vector<Item*> TM_OrderTarget::GetOrderItems() const {
    std::vector<Item*> missing;
    const TM_Customer* current = customer.Get();
    if (!current || !current->order) return missing;
    for (const auto& weak : current->order->itemsLeft)
        if (Item* item = weak.Get()) missing.push_back(item);
    return missing;
}

// --- The customer's actions ----------------------------------------------------------------

void TM_OrderTarget::GroupPlay(const std::string& name) {
    // Does nothing without a customer, so the steps can call it without a test of their own.
    if (TM_Customer* current = customer.Get()) current->GroupPlayAnimation(name, !useCustomerMoodForAnimations, true);
}

// The fallback applies only when there is no balance manager, or when it knows neither the
// parameter nor a modifier for this object's name. One of the two is enough to use the manager's
// value.
float TM_OrderTarget::BalanceForThis(const std::string& name, float fallback) const {
    Root::ROOT_BalanceManager* balance = Balance();
    if (!balance) return fallback;
    std::shared_ptr<Root::BalanceParameter> parameter;
    const std::string& objectName = GetGameObject().Name();
    if (!balance->TryGetParameter(name, parameter) && !balance->HasModifierForObject(name, objectName)) return fallback;
    return balance->GetValueForObject(name, objectName, nullptr);
}

// Waits on a clock that can stand still. The weak references are taken by value, so they live in
// the coroutine frame and the lambdas may capture them by reference across waits. The wait also
// ends when the place or the customer disappears, so callers must test both before going on.
engine::Routine TM_OrderTarget::WaitGuestSeconds(float seconds, engine::Weak<TM_OrderTarget> self, engine::Weak<TM_Customer> guest, GuestClock clock) {
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    engine::World& world = who->GetWorld();
    const std::function<bool()> present = [&self, &guest] { return self.IsAlive() && guest.IsAlive(); };
    const std::function<bool()> counts = [&guest, &world, clock] {
        // An inactive customer stops the clock in all modes. The customer is dereferenced directly
        // here, which relies on present having held.
        if (!guest.Get()->IsActive) return false;
        switch (clock) {
            case GuestClock::MainGameplay: return LevelState(world).IsMainGameplayCurrent();
            case GuestClock::NoMinigame: return !LevelState(world).MinigameIsActive();
            case GuestClock::Always: return true;
        }
        return true;
    };
    co_await WaitActiveSeconds(world, seconds, present, counts);
}

// Needs a non-null customer. A custom time is used once: with nextCustomConsumeTime at 4 this call
// returns 4 and zeroes it, and the next call returns the balance value. Zero means that no custom
// time is set.
float TM_OrderTarget::EatTime(TM_Customer* who, bool useCustomTime) const {
    if (useCustomTime && who->nextCustomConsumeTime != 0) {
        const float custom = who->nextCustomConsumeTime;
        who->nextCustomConsumeTime = 0;
        return custom;
    }
    return BalanceForThis(who->IsStoryCustomer() ? "storyCustomerEatTime" : "customerEatTime", 0);
}

void TM_OrderTarget::ShowThoughtBubble(TM_Customer* who) {
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    Root::BubbleSpeaker* speaker = SpeakerOf(who);
    if (!canvas || !speaker) return;
    // The bubble gets its own shared copy of the sprites; without a UI manager it is shown with an
    // empty list.
    auto dots = std::make_shared<std::vector<engine::Sprite>>();
    if (const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>())
        if (const std::vector<engine::Sprite>* sprites = ui->dotSprites()) *dots = *sprites;
    canvas->ShowBubble(speaker, Root::BubbleSprites(dots), Root::Bubble::BubbleType::Thought, Root::Bubble::TipType::SimpleCentered, false,
                       false, nullptr, {}, true, false);
}

engine::Routine TM_OrderTarget::Occupy() {
    TM_Customer* who = customer.Get();
    if (!who) co_return;
    _isOccupied = true;
    HandleActionObjects(ActionType::Occupy);
    // Only stores the next action: the customer stays seated until something else makes it perform
    // that action.
    if (who->IsWaitingForQueuedOrder) {
        who->nextAction = TM_Customer::Action::ProceedToCheckout;
        co_return;
    }
    who->PerformNextAction();
}

engine::Routine TM_OrderTarget::Think() {
    engine::Weak<TM_OrderTarget> self(this);
    engine::Weak<TM_Customer> guest(customer.Get());
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    // An optional lead-in before thinking. It uses a plain wait, so it is not held up by the
    // conditions that stop the thinking clock below.
    if (thinkDelay > 0) {
        TurnTo(who->GetActor(), workDirection);
        GroupPlay(beforeThinkAnimation);
        co_await engine::WaitSeconds{thinkDelay};
        if (!self || !guest) co_return;
    }
    HandleActionObjects(ActionType::Think);
    // Repeated after the lead-in, because with a thinkDelay of 0 this is the first time the
    // customer is turned.
    TurnTo(who->GetActor(), workDirection);
    GroupPlay(thinkAnimation);
    ShowThoughtBubble(who);
    float time = who->thinkingTime;
    // A modifier for this place overrides the customer's own thinkingTime. A general thinkTime
    // parameter without such a modifier is not used here.
    if (Root::ROOT_BalanceManager* balance = Balance(); balance && balance->HasModifierForObject("thinkTime", GetGameObject().Name()))
        time = balance->GetValueForObject("thinkTime", GetGameObject().Name(), nullptr);
    co_await WaitGuestSeconds(time, self, guest, GuestClock::MainGameplay);
    if (!self || !guest) co_return;
    // With a terminal the step ends without a next action: the place registers there, and the
    // customer does not move on from here.
    if (OrderTerminal* orderTerminal = terminal.Get()) {
        orderTerminal->RegisterOrderTarget(this);
        co_return;
    }
    who->PerformNextAction();
}

// Shows the order and then checks once per frame whether it is served or patience has run out.
// Finishing the order moves the customer on, while running out of satisfaction makes it leave.
engine::Routine TM_OrderTarget::Order() {
    engine::Weak<TM_OrderTarget> self(this);
    engine::Weak<TM_Customer> guest(customer.Get());
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    HandleActionObjects(ActionType::Order);
    // Set before the waiting starts, so that satisfaction does not fall during the order in this
    // mode.
    if (satisfactionMode == SatisfactionMode::Freeze) who->satisfactionDropAllowed = false;
    who->walkAnimationToNextOrder = afterConsumeWalkAnimation;
    if (who->order) who->order->DisplayOrderBubble();
    GroupPlay(orderAnimation);
    // Raised after DisplayOrderBubble, so that the event can be given the customer's bubble.
    if (who->order) ModelEvents(GetWorld()).OrderShown(*who->order, who->Bubble());
    bool served = false;
    while (true) {
        if (!guest) co_return;  // gone: nobody to send away
        // Being served is tested before satisfaction, so a last item that arrives in the frame in
        // which satisfaction reaches 0 still counts. A customer without an order counts as served.
        served = !who->order || who->order->itemsLeft.empty();
        if (served || who->satisfaction <= 0) break;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (!served) {
        who->PerformAction(TM_Customer::Action::Leave);
        co_return;
    }
    // A customer that pays here and has no further order goes on at once; the others first wait
    // out orderBubbleCheckTime.
    if (paymentType == PaymentType::Here && !who->HasNextOrder()) {
        who->PerformNextAction();
        co_return;
    }
    float time = BalanceForThis("orderBubbleCheckTime", 0);
    co_await WaitGuestSeconds(time, self, guest, GuestClock::MainGameplay);
    if (!self || !guest) co_return;
    who->PerformNextAction();
}

// Unlike Order, this waits for the order itself to be completed and looks at neither satisfaction
// nor the items left. Success decides between the next action and leaving; a customer without an
// order leaves.
engine::Routine TM_OrderTarget::TimeoutOrder() {
    engine::Weak<TM_OrderTarget> self(this);
    engine::Weak<TM_Customer> guest(customer.Get());
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    HandleActionObjects(ActionType::Order);
    if (who->order) who->order->DisplayOrderBubble();
    GroupPlay(orderAnimation);
    while (who->order && !who->order->Complete()) {
        co_await engine::NextFrame{};
        if (!self || !guest) co_return;
    }
    if (who->order && who->order->Success()) who->PerformNextAction();
    else who->PerformAction(TM_Customer::Action::Leave);
}

engine::Routine TM_OrderTarget::Consume() {
    engine::Weak<TM_OrderTarget> self(this);
    engine::Weak<TM_Customer> guest(customer.Get());
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    HandleActionObjects(ActionType::Consume);
    GroupPlay(consumeAnimation);
    ModelEvents(GetWorld()).CustomerConsume(*who);
    const TM_ServicePoint* point = servicePoint.Get();
    // Read once before the waiting, so a later change of the service point's flag does not affect
    // this visit.
    const bool withMinigame = (who->order && who->order->OrderHasMinigame()) || (point && point->CurrentServiceHasMinigame);
    // Holds the customer until the order's minigame is finished; without an order there is nothing
    // to wait for.
    while (withMinigame && who->order && !who->order->OrderMinigameFinished()) {
        co_await engine::NextFrame{};
        if (!self || !guest) co_return;
    }
    // A plain counter has no timed consume step.
    if (!consumeEvenIfNotOccupiable) {
        who->PerformNextAction();
        co_return;
    }
    HideCustomerBubble(who);
    // Asked for once and kept, since reading it uses up the customer's custom time.
    float time = EatTime(who, true);
    who->GroupConsume(consumeAnimation);
    // Eating pauses while a minigame is running, whereas the animation wait afterwards runs on
    // through one.
    co_await WaitGuestSeconds(time, self, guest, GuestClock::NoMinigame);
    if (!self || !guest) co_return;
    if (useAfterConsumeAnimation) {
        float after = BalanceForThis("afterConsumeAnimationTime", 0);
        who->GroupPlayAnimation(afterConsumeAnimation, true, true);
        co_await WaitGuestSeconds(after, self, guest, GuestClock::Always);
        if (!self || !guest) co_return;
    }
    who->PerformNextAction();
}

engine::Routine TM_OrderTarget::ProceedToCheckout() {
    TM_Customer* who = customer.Get();
    if (!who) co_return;
    bool listed = false;
    // Places the customer has used earlier become dirty only now, when it goes to pay.
    for (const auto& weak : who->dirtyTargets) {
        TM_OrderTarget* kept = weak.Get();
        if (!kept) continue;
        if (kept == this) listed = true;
        kept->SetDirty(true);
    }
    // The listed flag keeps this place from being dirtied twice, which would draw a second
    // cleaning item and raise the clean event again.
    if (cleanable && !listed) SetDirty(true);
    HandleActionObjects(ActionType::Checkout);
    switch (paymentType) {
        case PaymentType::AtDesk:
            // Followers in a hotel room stand up first and walk to their own places, if any are
            // set, before the customer is sent to the desk.
            if (type == Type::HotelRoom) {
                FollowersRelease(who->followers);
                std::vector<Root::ROOT_PathTarget*> places;
                for (const auto& place : followerTargetsAfterRelease)
                    if (Root::ROOT_PathTarget* target = place.Get()) places.push_back(target);
                if (!places.empty()) who->FollowersWalkTo(places, "");
            }
            GoToCheckoutPoint();
            TryRelease();
            break;
        // The customer keeps this place while paying, so nothing is released here.
        case PaymentType::Here:
            StayHereForCheckout();
            who->PerformNextAction();
            break;
        // Paid on the spot, before leaving; no checkout step follows.
        case PaymentType::Auto:
            who->Pay(!dontPlayCashMachineSound);
            who->PerformAction(TM_Customer::Action::Leave);
            break;
        case PaymentType::None:
            who->PerformAction(TM_Customer::Action::ForcedLeave);
            break;
        // Handled like payment at the desk, but without sending followers away.
        default:
            GoToCheckoutPoint();
            TryRelease();
            break;
    }
}

// Shows the payment bubble and waits until the customer has paid or its satisfaction is used up.
// It moves on to its next action in both cases; the timeout event is raised only in the second.
engine::Routine TM_OrderTarget::Checkout() {
    engine::Weak<TM_OrderTarget> self(this);
    engine::Weak<TM_Customer> guest(customer.Get());
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    who->Idle();
    TM_ServicePoint* point = servicePoint.Get();
    if (point && point->ServiceAnimating) {
        // Runs beside the loop below and only delays the bubble, so payment can already end the
        // step meanwhile. The customer is read from the weak reference when the wait ends, and
        // ShowCheckoutBubble ignores null.
        StartRoutine(WaitForOrderCheckAnimation([this, guest] { ShowCheckoutBubble(guest.Get(), false); }));
    } else {
        ShowCheckoutBubble(who, false);
    }
    bool timedOut = false;
    while (guest && !who->paid) {
        if (who->satisfaction <= 0) {
            timedOut = true;
            break;
        }
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (!guest) co_return;
    if (Root::Bubble* bubble = who->Bubble()) bubble->PlayCheckoutAnimation();
    // Fetched again because the service point may have gone during the frames waited.
    point = servicePoint.Get();
    if (point && point->ServiceAnimating) point->StopServiceAnimation();
    who->PerformNextAction();
    if (timedOut) ModelEvents(GetWorld()).CustomerTimeout(this, *who);
}

engine::Routine TM_OrderTarget::WaitForOrderCheckAnimation(std::function<void()> onFinish) {
    engine::Weak<TM_Customer> guest(customer.Get());
    // Ends slightly before the full time: a balance value of 1 gives a wait of 0.95 s.
    float time = BalanceForThis("orderBubbleCheckTime", 0) - 0.05f;
    engine::World& world = GetWorld();
    // Not while a worker acts on the customer (the routine is this place's own).
    const std::function<bool()> present = [&guest] { return guest.IsAlive(); };
    const std::function<bool()> counts = [this, &guest, &world] {
        return !customerIsUnderOperativesAction && guest.Get()->IsActive && !LevelState(world).MinigameIsActive();
    };
    co_await WaitActiveSeconds(world, time, present, counts);
    if (!guest) co_return;
    if (onFinish) onFinish();
}

// Polls once per frame until this place's node is the customer's next one, switches the listed
// objects once and ends. It also ends when the place no longer has a customer.
engine::Routine TM_OrderTarget::HandleOnWalkInObjects() {
    while (true) {
        const TM_Customer* who = customer.Get();
        if (!who) co_return;
        // The null test keeps a customer without a next node from matching a place that has no
        // node either.
        if (who->NextNode() && who->NextNode() == node.Get()) {
            for (const OnWalkInAction& entry : onWalkInActions)
                if (engine::GameObject* object = entry.onWalkInObject.Get()) object->SetActive(entry._setAsActive);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Takes the entry by value, because the list it comes from is a temporary that is gone before the
// delay ends. The object is looked up after the wait, as it may have died by then.
engine::Routine TM_OrderTarget::DelayedActionObject(ActionObject entry) {
    co_await engine::WaitSeconds{entry.delay};
    if (engine::GameObject* object = entry.actionObject.Get()) object->SetActive(entry._setAsActive);
}

void TM_OrderTarget::ShowCheckoutBubble(TM_Customer* targetCustomer, bool checkoutBeforeComplete) {
    // Callers may arrive late, after a wait, so a customer that has gone, been replaced here or
    // paid already gets no bubble.
    if (!targetCustomer || targetCustomer != customer.Get() || targetCustomer->paid) return;
    const bool complete = targetCustomer->order && targetCustomer->order->Complete();
    // An unfinished order shows payment only if the caller explicitly allows it.
    if (!complete && !checkoutBeforeComplete) return;
    const int hearts = targetCustomer->Hearts();
    if (hearts < 1) return;
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    const std::vector<engine::Sprite>* sprites = ui ? ui->paymentSprites() : nullptr;
    // The sprites are indexed by hearts minus one: 3 hearts take entry 2. With no hearts, or fewer
    // sprites than hearts, no bubble is shown.
    if (!sprites || static_cast<int>(sprites->size()) < hearts) return;
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    Root::BubbleSpeaker* speaker = SpeakerOf(targetCustomer);
    if (!canvas || !speaker) return;
    canvas->ShowBubble(speaker, (*sprites)[static_cast<size_t>(hearts - 1)], Root::Bubble::BubbleType::Hearts, Root::Bubble::TipType::Simple,
                       false, false, nullptr, {}, true, true);
}

// --- Leaving -------------------------------------------------------------------------------

TM_OrderTarget* TM_OrderTarget::GetCheckoutTarget() {
    CheckoutRegister* checkout = LevelStaff(GetWorld()).LevelCheckoutRegister();
    return checkout ? checkout->GetComponent<TM_OrderTarget>() : nullptr;
}

void TM_OrderTarget::StayHereForCheckout() { StandUp(customer.Get()); }

void TM_OrderTarget::GoToCheckoutPoint() {
    TM_Customer* who = customer.Get();
    if (!who) return;
    who->MoveToCurrentTarget();
    who->GoToOrderPoint(GetCheckoutTarget(), false);
    // Cleared last, once the customer has been sent on; from here the place no longer refers to
    // it.
    customer.Reset();
}

void TM_OrderTarget::TryRelease() {
    // Runs while customer is still untouched by this method, because the entries are judged by
    // that customer.
    HandleActionObjects(ActionType::Release);
    if (stayOccupied) virtualCustomer.Reset(customer.Get());
    else virtualCustomer.Reset();
    customer.Reset();
    // Must follow the reset above, so that this place no longer counts its former customer when
    // the queue is checked.
    CallCustomerFromQueue();
    // A cleanable place keeps what was served on it until it is cleaned.
    if (!cleanable) ResetObjectsSetByItems();
}

// Differs from TryRelease in that it drops virtualCustomer even when stayOccupied is set.
void TM_OrderTarget::ForceRelease() {
    HandleActionObjects(ActionType::Release);
    virtualCustomer.Reset();
    customer.Reset();
    CallCustomerFromQueue();
    if (!cleanable) ResetObjectsSetByItems();
}

void TM_OrderTarget::OnRenewableThinking() { HandleActionObjects(ActionType::StoryCustomerRelease); }

void TM_OrderTarget::StandUp(Root::PathWalker* walker) {
    // Cleared even without a walker, so the place does not remain marked as occupied.
    _isOccupied = false;
    if (!walker) return;
    walker->MoveToCurrentTarget();
    if (Root::Actor* actor = walker->GetActor())
        actor->PlayAnimation(Root::Actor::SkeletonType::Default, Root::Actor::IdleAnimationName, true, false, 1, false);
}

void TM_OrderTarget::FollowersRelease(const std::vector<engine::Weak<Follower>>& followers) {
    TM_OrderTarget* lastTarget = nullptr;
    for (const auto& weak : followers) {
        Follower* follower = weak.Get();
        TM_OrderTarget* target = follower ? follower->orderTarget.Get() : nullptr;
        if (!target) return;
        target->StandUp(follower);
        lastTarget = target;
    }
    // The queue is called once, after the whole group has stood up, and only for the place of the
    // last follower.
    if (lastTarget && !lastTarget->stayOccupied) lastTarget->CallCustomerFromQueue();
}

void TM_OrderTarget::VirtualStandUp(Root::PathWalker* /*walker*/) {}

void TM_OrderTarget::DisplayConsumeEffects(bool /*show*/) {}

// Moves the parent if there is one, so that what hangs under it comes along. The customer and its
// followers are shifted by the same offset separately.
void TM_OrderTarget::Translate(engine::Vec3 offset) {
    engine::GameObject* parent = GetGameObject().Parent();
    (parent ? parent : &GetGameObject())->GetTransform().Translate(offset);
    TM_Customer* who = customer.Get();
    if (!who) return;
    who->GetTransform().Translate(offset);
    for (const auto& weak : who->followers)
        if (Follower* follower = weak.Get()) follower->GetTransform().Translate(offset);
}

// --- Dirty state ---------------------------------------------------------------------------

void TM_OrderTarget::SetDirty(bool dirty) {
    if (dirty) {
        // Dead entries are filtered out before the draw, so the random index always lands on a
        // live item. If none is left, the previous cleaningItem stays.
        std::vector<Item*> candidates;
        for (const auto& weak : cleaningItems)
            if (Item* item = weak.Get()) candidates.push_back(item);
        if (!candidates.empty())
            cleaningItem.Reset(candidates[static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(candidates.size())))]);
    } else {
        ResetObjectsSetByItems();
        cleaningItem.Reset();
        const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
        // Set-up also calls SetDirty(false) although nobody has cleaned anything, so points need a
        // started gameplay.
        if (addScoreForCleaning && launcher && launcher->HasGameplayStarted()) {
            Root::ROOT_BalanceManager* balance = Balance();
            const int points = balance ? balance->GetValueInt("scorePerClean", 0) : 0;
            ScoreSink(GetWorld()).AddScoreAt(points, &GetGameObject(), true);
        }
    }
    isDirty = dirty;
    Root::BubbleSpeaker* speaker = bubbleSpeaker.Get();
    if (dirty) ModelEvents(GetWorld()).CleanEvent(speaker);
    if (speaker) {
        if (dirty) {
            // The anchor has to be moved before the bubble is shown.
            if (useDirtyBubblePoint) speaker->bubblePointTransform = dirtyBubblePoint;
            if (useBubblePoint) {
                engine::Sprite content;
                // Shows the drawn cleaning item's sprite; with no item, or one without a renderer,
                // the exclamation mark stands in.
                const engine::SpriteRenderer* renderer = cleaningItem ? cleaningItem->GetComponent<engine::SpriteRenderer>() : nullptr;
                if (renderer) content = renderer->sprite;
                else if (const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) content = ui->exclamationMark();
                if (Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main())
                    canvas->ShowBubble(speaker, content, Root::Bubble::BubbleType::Simple, Root::Bubble::TipType::Simple, false, false, nullptr, {},
                                       true, false);
            } else {
                Root::BubbleSpeaker::HideBubble(speaker);
            }
        } else if (speaker->bubble) {
            // Undoes the anchor change made when the place became dirty, so later bubbles appear
            // at the usual point again.
            if (useDirtyBubblePoint) speaker->bubblePointTransform = speaker->defaultBubblePointTransform;
            // A flying cleaning item hides the bubble itself when it lands.
            if (!_animateFlyingItemOnClean) Root::BubbleSpeaker::HideBubble(speaker);
        }
    }
    // Two ways to show dirt: swapping the sprite on the object's own renderer, or switching a
    // separate renderer on and off. The swap takes precedence when both are set up.
    if (spriteSwapForDirty) {
        if (auto* own = GetComponent<engine::SpriteRenderer>()) own->sprite = dirty ? dirtySprite : cleanSprite;
    } else if (engine::SpriteRenderer* renderer = dirtySpriteRenderer.Get()) {
        renderer->SetEnabled(dirty);
    }
    ModelEvents(GetWorld()).OrderTargetSetDirty(*this, dirty);
}

// --- Items and scene objects ---------------------------------------------------------------

void TM_OrderTarget::ActivateObjectsByItems(const std::vector<Item*>& items) {
    for (const ObjectActivatedByItem& entry : objectsActivatedOnServe) {
        engine::GameObject* object = entry.objectToSetActive.Get();
        if (!object) continue;
        const bool any = entry.activatingItems.empty() ||
                         std::any_of(items.begin(), items.end(), [&entry](const Item* item) {
                             return item && std::find(entry.activatingItems.begin(), entry.activatingItems.end(), item->GetGameObject().Name()) !=
                                                entry.activatingItems.end();
                         });
        if (any) object->SetActive(true);
    }
}

void TM_OrderTarget::ResetObjectsSetByItems() {
    for (const ObjectActivatedByItem& entry : objectsActivatedOnServe) {
        engine::GameObject* object = entry.objectToSetActive.Get();
        if (!object) {
            Root::ROOT_DebugManager::LogError("Objects Activated On Serve have null Object To Set Active (OrderTarget on " + GetGameObject().Name() +
                                              ")");
            continue;
        }
        // Objects that are already off are left alone.
        if (object->ActiveSelf()) object->SetActive(false);
    }
}

// Returns copies, so a caller can loop over them without being disturbed by changes to
// actionObjects.
std::vector<TM_OrderTarget::ActionObject> TM_OrderTarget::GetActionObjectsByActionType(ActionObject::ActionType actionType) const {
    std::vector<ActionObject> found;
    for (const ActionObject& entry : actionObjects)
        if (entry._actionType == actionType) found.push_back(entry);
    return found;
}

void TM_OrderTarget::HandleActionObjects(ActionObject::ActionType actionType) {
    for (const ActionObject& entry : GetActionObjectsByActionType(actionType)) {
        engine::GameObject* object = entry.actionObject.Get();
        if (!object) {
            Root::ROOT_DebugManager::LogWarning("Empty action object for order target: " + GetGameObject().Name());
            continue;
        }
        const TM_Customer* who = customer.Get();
        // Unless doIfNoOrdersLeft is set, an entry needs a customer, and in a hotel room one whose
        // last order is not complete yet. A failed condition ends the whole pass, so the order of
        // the entries matters.
        if (!entry.doIfNoOrdersLeft) {
            if (!who) return;
            if (type == Type::HotelRoom && !who->orders.empty() && who->orders.back() && who->orders.back()->Complete()) return;
        }
        if (!entry.doOnForcedLeave && who && who->CurrentAction() == TM_Customer::Action::ForcedLeave) return;
        // A delay of zero or less takes effect immediately, within this call.
        if (entry.delay <= 0) object->SetActive(entry._setAsActive);
        else StartRoutine(DelayedActionObject(entry));
    }
}

// --- Action workers busy with the customer -------------------------------------------------

void TM_OrderTarget::OnActionTargetPostPlay() {
    if (TM_Customer* who = customer.Get()) who->GroupPlayAnimation(afterActionOperativeWorkAnimation, true, false);
    // Stops the clock of WaitForOrderCheckAnimation until OnActionTargetPostPlayFinish clears the
    // flag.
    customerIsUnderOperativesAction = true;
}

void TM_OrderTarget::OnActionTargetPostPlayFinish(const std::string& currentAnimation) {
    if (TM_Customer* who = customer.Get()) {
        // If the work animation is still the last one played, currentAnimation takes its place and
        // is what gets replayed. If the customer has started something else meanwhile, that one is
        // kept and replayed.
        if (who->LastPlayedAnimationName() == afterActionOperativeWorkAnimation) who->SetLastPlayedAnimationName(currentAnimation);
        who->PlayLastPlayedAnimation();
    }
    customerIsUnderOperativesAction = false;
}

}  // namespace TimeManagement
