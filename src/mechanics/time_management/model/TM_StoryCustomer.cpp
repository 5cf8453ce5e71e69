/*
 * Drives a story character through the steps of an order without removing it from the scene
 * afterwards. PerformNextAction turns nextAction into a routine of the order target, starts it and
 * moves nextAction on by one. OnUpdate lowers satisfaction while the order step allows it and
 * fails the order at zero. FinishOrder closes the cycle by returning to Occupy with full
 * satisfaction and no target. lastActionRoutine holds the running step, so a new step or giving up
 * stops the earlier one first.
 */
#include "mechanics/time_management/model/TM_StoryCustomer.h"

#include <algorithm>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_OrderEvents.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "story/Actor.h"
#include "story/Bubble.h"

namespace TimeManagement {

void TM_StoryCustomer::Init() {
    nextAction = Action::Occupy;
    if (Root::Actor* actor = GetComponent<Root::Actor>()) actor->SetPathWalker(this);
    orders.clear();
    order = nullptr;
    currentOrderIndex = 0;
    SetSatisfaction(kMaxSatisfaction);
    onSimpleServiceSatisfaction = kMaxSatisfaction;
    ListFollowerActors();
}

// Mood and registration come first, then the plain Init overload resets the order state.
void TM_StoryCustomer::Init(float /*initialSatisfaction*/) {
    mood = GetMood();
    if (TM_OrderManager* registry = LevelState(GetWorld()).OrderManager()) registry->AddCustomer(this);
    Init();
}

void TM_StoryCustomer::OnUpdate() {
    // Set by PerformNextAction for the order step alone, so patience does not fall while the
    // customer thinks or consumes.
    if (satisfactionDropAllowed) {
        Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
        const float speed = balance ? balance->GetValueForObject("simpleServiceDropSpeed", GetGameObject().Name(), nullptr) : 0.0f;
        // The speed is in points per second: at 0.5, a full satisfaction of 5 lasts ten seconds.
        // Without a balance manager the speed is 0 and patience holds.
        SetSatisfaction(satisfaction - speed * GetWorld().GetTime().DeltaTime());
        if (Root::Bubble* bubble = Bubble()) bubble->UpdateMoodValue();
        // An order that is already complete is left alone, so its result is not overwritten by a
        // late failure.
        if (satisfaction <= 0 && order && !order->Complete()) {
            order->CompleteOrder(false, false);
            PerformAction(Action::ForcedLeave);
        }
    }
    ManageMovement();
}

void TM_StoryCustomer::PerformNextAction() {
    StopRoutine(lastActionRoutine);
    TM_OrderTarget* target = OrderTarget();
    const Action action = nextAction;
    const bool atTargetStep = action == Action::Occupy || action == Action::Think || action == Action::Order || action == Action::Consume;
    // Nothing to run the step at: the order ends where the customer stands.
    if (GaveUpWithoutTarget(atTargetStep)) return;
    engine::Routine chosen;
    bool drop = false;
    switch (action) {
        case Action::Occupy: chosen = target->Occupy(); break;
        case Action::Think: chosen = target->Think(); break;
        case Action::Order:
            if (order) order->Activate();
            chosen = target->TimeoutOrder();
            drop = true;
            break;
        case Action::Consume: chosen = target->Consume(); break;
        // Reached after Consume and on a forced leave. A successful order outside a renewable
        // event leaves chosen empty, so FinishOrder is started further down. In a renewable event
        // with a target, a completed order keeps the delayed one chosen here, even if it failed.
        default: {
            const bool renewable = RenewableEvent();
            if (renewable && target) {
                target->HandleActionObjects(TM_OrderTarget::ActionObject::ActionType::StoryCustomerRelease);
                chosen = DelayedOrder(RenewDelay(), target->renewableThinking ? Action::Think : Action::Order);
            }
            const bool ended = order && order->Complete();
            if (ended && (order->Success() || renewable)) {
                if (target && target->stayConsumingOnFinish && !target->stayedConsuming) {
                    if (order->Success()) target->DisplayConsumeEffects(true);
                } else if (target) {
                    GroupPlayAnimation(target->afterConsumeAnimation, !target->useCustomerMoodForAnimations, true);
                } else {
                    GroupPlayAnimation(Root::Actor::IdleAnimationName, false, true);
                }
            } else if (target) {
                GroupPlayAnimation(target->storyCustomerNotServedAnimation, !target->useCustomerMoodForAnimations, true);
                // Replaces a delayed order chosen above: an order that is not complete ends here,
                // even in a renewable event.
                chosen = FinishOrder();
            } else {
                GroupPlayAnimation(Root::Actor::IdleAnimationName, false, true);
            }
            break;
        }
    }
    // Written after the switch, so every step other than Order stops the drop again.
    satisfactionDropAllowed = drop;
    if (!chosen.Valid()) {
        lastActionRoutine = StartRoutine(FinishOrder());
        return;
    }
    // The next step is the enum value after this one, so the sequence of values in Action is the
    // sequence of play; reordering them changes the flow. When chosen is FinishOrder, its reset to
    // Occupy comes a frame later and wins.
    nextAction = static_cast<Action>(static_cast<int>(action) + 1);
    lastActionRoutine = StartRoutine(std::move(chosen));
}

void TM_StoryCustomer::GiveUp() {
    StopRoutine(lastActionRoutine);
    satisfactionDropAllowed = false;
    if (order && !order->Complete()) order->CompleteOrder(false, false);
    lastActionRoutine = StartRoutine(FinishOrder());
}

engine::Routine TM_StoryCustomer::FinishOrder() {
    // The wait lets the caller store nextAction and the routine handle before the reset below
    // overwrites the state.
    co_await engine::NextFrame{};
    HideBubble();
    OrderEvents(GetWorld()).RemoveFromActiveList(*this);
    nextAction = Action::Occupy;
    SetSatisfaction(kMaxSatisfaction);
    SetOrderTarget(nullptr);
}

void TM_StoryCustomer::InstantLeave() {
    OrderEvents(GetWorld()).RemoveFromActiveList(*this);
    StopAllRoutines();
    if (TM_OrderTarget* target = OrderTarget()) {
        // Followers are released before the target itself, and the link to the target is cut at
        // the very end because these calls still need it.
        target->FollowersRelease(followers);
        target->TryRelease();
    }
    // A plain queue spot it waited on is given up as well.
    if (CustomerTarget* spot = currentTarget.Get(); spot && spot->customer.Get() == this) spot->customer.Reset();
    SetOrderTarget(nullptr);
}

}  // namespace TimeManagement
