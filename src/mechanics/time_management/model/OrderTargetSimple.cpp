/*
 * Serves a customer one order at a time with an icon bubble and a satisfaction countdown. Interact
 * sets the arriving customer's satisfaction aside and fills it up, so the wait here starts from
 * full. Order then polls each frame until served is set, satisfaction runs out or the customer is
 * gone. Success passes to OnServiceFinished, which restores the saved value and decides where the
 * customer goes; failure usually ends in a forced leave. Both outcomes are reported through
 * SimpleServiceComplete.
 */
#include "mechanics/time_management/model/OrderTargetSimple.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_LevelBalance.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_OrderEvents.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "story/Chair.h"
#include "story/PathWalker.h"

namespace TimeManagement {

namespace {

// The object itself stays active, because switching it off would also end the routines running on
// it, Order among them.
void SwitchRenderersAndColliders(engine::GameObject& object, bool on) {
    for (engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->SetEnabled(on);
    for (engine::Collider2D* collider : object.GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(on);
}

void HideBubbleOf(const engine::Component* who) {
    if (!who) return;
    // Speakers that show no bubble at the moment are left alone.
    if (Root::BubbleSpeaker* speaker = who->GetComponent<Root::BubbleSpeaker>(); speaker && speaker->bubble.Get())
        Root::BubbleSpeaker::HideBubble(speaker);
}

}  // namespace

void OrderTargetSimple::Interact(Root::PathWalker* walker, std::function<void()> onFinish) {
    if (auto* who = dynamic_cast<TM_Customer*>(walker)) {
        // Saved before the refill; the other way round the saved value would be the maximum. A
        // customer arriving with 2 waits at full and gets 2 back from RenewSatisfaction. Walkers
        // that are not customers skip this.
        _initialSatisfaction = who->satisfaction;
        who->SetSatisfaction(TM_Customer::kMaxSatisfaction);
    }
    TM_OrderTarget::Interact(walker, std::move(onFinish));
}

void OrderTargetSimple::Init() {
    // The base sets up first, then the target hides until Order enables it.
    TM_OrderTarget::Init();
    if (hideWhenNoOrder) Disable();
}

void OrderTargetSimple::Disable() { SwitchRenderersAndColliders(GetGameObject(), false); }

void OrderTargetSimple::Enable() { SwitchRenderersAndColliders(GetGameObject(), true); }

void OrderTargetSimple::RenewSatisfaction() {
    if (TM_Customer* who = customer.Get()) who->SetSatisfaction(_initialSatisfaction);
}

engine::Routine OrderTargetSimple::Occupy() {
    TM_Customer* who = customer.Get();
    Root::Chair* chair = seat.Get();
    // The chair is optional; without one the customer keeps its pose and the base step still runs.
    if (chair && who)
        if (Root::Actor* actor = who->GetComponent<Root::Actor>()) {
            actor->SetSkeleton(Root::Actor::SkeletonType::Sit, chair->direction == Root::Node::Dir::W);
            chair->Sit(actor);
        }
    // On the target, so it survives the customer's routine being stopped.
    StartRoutine(TM_OrderTarget::Occupy());
    co_return;
}

engine::Routine OrderTargetSimple::Order() {
    engine::Weak<TM_Customer> who(customer.Get());
    // Remembered apart from customer, so the failure report below names whoever this order was
    // for.
    orderCustomer_ = who;
    // Cleared before the wait, or an earlier service would end this one at once.
    served = false;
    if (hideWhenNoOrder) Enable();
    if (TM_Customer* c = who.Get()) {
        Root::Bubble::BubbleType type = Root::Bubble::BubbleType::Fill;
        // A frozen order cannot time out through the drop, so it shows the simple bubble rather
        // than the filling one.
        if (satisfactionMode == SatisfactionMode::Freeze) {
            c->AllowSatisfactionDrop(false);
            type = Root::Bubble::BubbleType::Simple;
        }
        Root::BubbleSpeaker* speaker = c->GetComponent<Root::BubbleSpeaker>();
        if (Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main(); canvas && speaker)
            c->SetBubble(canvas->ShowBubble(speaker, serviceIcon, type, Root::Bubble::TipType::Simple, false, false, nullptr, engine::Vec3{}, true,
                                            false));
        c->GroupPlayAnimation(orderAnimation, !useCustomerMoodForAnimations, true);
    }
    while (who.IsAlive() && !served && who.Get()->satisfaction > 0) co_await engine::NextFrame{};
    if (hideWhenNoOrder) Disable();
    if (served && who.IsAlive()) {
        // Started as a separate routine on the target; this one ends without reporting, since the
        // success report comes from there.
        StartRoutine(OnServiceFinished());
        co_return;
    }
    ModelEvents(GetWorld()).SimpleServiceComplete(orderCustomer_.Get(), *this, false);
    if (TM_Customer* c = who.Get()) {
        TimelineEventORDER* event = c->orderEvent.Get();
        // The customer is not forced out if its order event already counts as finished. Without an
        // event it leaves.
        if (!(event && OrderEvents(GetWorld()).OrderEventFinished(*event))) c->PerformAction(TM_Customer::Action::ForcedLeave);
    }
}

// Runs the normal order as a new routine and returns without waiting for it.
engine::Routine OrderTargetSimple::TimeoutOrder() {
    StartRoutine(Order());
    co_return;
}

engine::Routine OrderTargetSimple::OnServiceFinished() {
    // Comes first, so a customer that leaves or moves on carries the satisfaction it arrived with,
    // not what the wait here left over.
    RenewSatisfaction();
    engine::Weak<TM_Customer> who(customer.Get());
    HideBubbleOf(who.Get());
    if (TM_Customer* c = who.Get(); c && !consumeAnimation.empty())
        if (Root::Actor* actor = c->GetComponent<Root::Actor>()) {
            actor->PlayAnimation(consumeAnimation, !useCustomerMoodForAnimations);
            co_await engine::WaitSeconds{BalanceForThis("serviceConsumeTime", 0)};
        }
    // Fetched again because the customer may have gone during the animation wait; in that case
    // nothing more happens, not even the report.
    TM_Customer* c = who.Get();
    if (!c) co_return;
    if (c->order) c->order->Deactivate();
    // Reported even when the leave below despawns it: its object goes at the end of the frame.
    TM_Customer* remembered = c;
    TimelineEventORDER* event = c->orderEvent.Get();
    TM_OrderTarget* after = event ? OrderEvents(GetWorld()).AfterServiceOrderTarget(*event) : nullptr;
    // Renewable is false once the level's script has played all its events.
    const bool renewable = event && OrderEvents(GetWorld()).OrderRenewable(*event);
    // Three ways on: without a renewable order the customer leaves, or walks to the follow-up
    // target if the event names one; with a renewable order it stays for its next action.
    if (!renewable) {
        if (!after) {
            if (c->order) c->order->CompleteOrder(true, false);
            c->PerformAction(TM_Customer::Action::Leave);
        } else {
            c->satisfactionDropSpeed = LevelBalance(GetWorld()).SatisfactionDropSpeed(c->GenericName, c->GetGameObject(), c->satisfactionDropSpeed);
            // Set before the walk begins, so the customer already has Occupy lined up for the new
            // target.
            c->nextAction = TM_Customer::Action::Occupy;
            c->GoToOrderPoint(after, true);
            served = false;
            TryRelease();
        }
    } else {
        c->GroupPlayAnimation("ambient", !useCustomerMoodForAnimations, true);
        // Overrides the value restored above, so the next round starts from full again.
        c->SetSatisfaction(TM_Customer::kMaxSatisfaction);
        c->PerformNextAction();
    }
    ModelEvents(GetWorld()).SimpleServiceComplete(remembered, *this, true);
}

}  // namespace TimeManagement
