/*
 * Runs the stay of a customer group in a boat, from seating to checkout. Occupy seats the leader
 * in a boat pose, and Consume then strings the trip together: Move takes the boat out,
 * DistantBoatMove sends the background decoration across, and the boat goes either into the queue
 * of an OrderTargetParking or back to its mooring. The trips are routines that report their end
 * through isMoving and distantBoatIsMoving, which Consume polls together with the routine handles.
 * ProceedToCheckout ends the stay according to satisfaction and payment type.
 */
#include "mechanics/time_management/model/OrderTargetBoat.h"

#include <cmath>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/OrderTargetParking.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "story/Actor.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"

namespace TimeManagement {

namespace {

using ActionType = TM_OrderTarget::ActionObject::ActionType;

// Both the actor and its sit legs are optional, so walkers without them pass through unchanged.
void HideSitLegs(Root::Actor* actor) {
    if (!actor) return;
    if (engine::SpriteRenderer* legs = actor->sitLegs.Get()) legs->SetEnabled(false);
}

}  // namespace

// Replaces the base seating without calling it: the walker takes the chair's exact position with
// no depth offset, and occupiedChairs is left alone. A bad index, an empty chair or a null walker
// changes nothing.
void OrderTargetBoat::SitDown(int chairIndex, Root::PathWalker* walker, engine::Transform* transform) {
    if (!walker || chairIndex < 0 || chairIndex >= static_cast<int>(chairs.size())) return;
    Root::Chair* chair = chairs[static_cast<size_t>(chairIndex)].Get();
    if (!chair) return;
    (transform ? transform : &walker->GetTransform())->SetPosition(chair->Position());
    // Seated in a boat, the group cannot give up until the boat is back.
    if (TM_Customer* who = customer.Get()) who->AllowToLeave(false);
    if (Root::Actor* actor = walker->GetActor()) actor->SetSkeleton(Root::Actor::SkeletonType::Boat, chair->direction == Root::Node::Dir::W);
    // Sitting down twice moves the walker again but keeps a single occupants entry.
    if (!IsOccupant(walker)) occupants.emplace_back(walker);
}

// The pose is reset here because the base version handles the seating lists, not the Boat
// skeleton. A null walker skips the pose but still reaches the base, which drops expired
// occupants.
void OrderTargetBoat::StandUp(Root::PathWalker* walker) {
    if (Root::Actor* actor = walker ? walker->GetActor() : nullptr) {
        actor->SetSkeleton(Root::Actor::SkeletonType::Default, false);
        actor->PlayAnimation(Root::Actor::IdleAnimationName, true);
    }
    OrderTargetOccupiable::StandUp(walker);
}

engine::Routine OrderTargetBoat::Occupy() {
    TM_Customer* who = customer.Get();
    if (!who) co_return;
    _isOccupied = true;
    HandleActionObjects(ActionType::Occupy);
    if (!chairs.empty()) SitDown(0, who, &who->GetTransform());
    else who->Idle();
    // The boat pose is used instead of the sitting one, so legs left enabled from an earlier seat
    // have to go, for the followers too.
    HideSitLegs(who->GetActor());
    for (const auto& weak : who->followers)
        if (Follower* follower = weak.Get()) HideSitLegs(follower->GetActor());
    who->PerformNextAction();
}

engine::Routine OrderTargetBoat::Consume() {
    // The routine sleeps across many frames, and the boat or its customer may be destroyed
    // meanwhile. After every wait both weak handles are tested before this or who is touched
    // again.
    engine::Weak<TM_OrderTarget> self(this);
    engine::Weak<TM_Customer> guest(customer.Get());
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    HandleActionObjects(ActionType::Consume);
    Root::BubbleSpeaker::HideBubble(who->GetComponent<Root::BubbleSpeaker>());
    who->GroupPlayAnimation("row", false, true);
    // Taken before the boat leaves, since the way back needs it. With the default offset of -7, a
    // mooring at x 3 gives a turning point at x -4.
    const engine::Vec3 mooring = GetTransform().Position();
    engine::Vec3 out = mooring;
    out.x += sailingOutDistance;
    engine::RoutineHandle sailing = StartRoutine(Move(out));
    // The move ends with the boat's object too (switched off or destroyed).
    co_await engine::WaitUntil([this, &sailing] { return !isMoving || !sailing.IsRunning(); });
    if (!self || !guest) co_return;
    engine::RoutineHandle crossing = StartRoutine(DistantBoatMove());
    co_await engine::WaitUntil([this, &crossing] { return !distantBoatIsMoving || !crossing.IsRunning(); });
    if (!self || !guest) co_return;
    // With a parking, the customer's next action is not started here; the boat just joins the
    // queue.
    if (OrderTargetParking* parking = GetWorld().FindObjectOfType<OrderTargetParking>()) {
        // The parking brings the boat into a free slot and continues the customer.
        parking->Enqueue(this);
        who->satisfactionDropAllowed = true;
        co_return;
    }
    // No parking in the scene: the boat rows back to its own mooring rather than staying out
    // with its customer for good.
    engine::RoutineHandle back = StartRoutine(Move(mooring));
    co_await engine::WaitUntil([this, &back] { return !isMoving || !back.IsRunning(); });
    if (!self || !guest) co_return;
    // Lifts the ban on leaving that SitDown set.
    who->AllowToLeave(true);
    who->PerformNextAction();
}

// Steps along x until less than one step is left, then covers the remainder in one go, including
// any y or z difference. From x 3 to -4 at speed 2 with 0.2 s frames a step is 0.4: after 17 steps
// 0.2 is left, which the final Translate closes.
engine::Routine OrderTargetBoat::Move(engine::Vec3 target) {
    isMoving = true;
    const float dt = GetWorld().GetTime().DeltaTime();
    float distance = engine::Vec3::Distance(GetTransform().Position(), target);
    float lastStep = dt * speed;
    // Without a speed the boat would never get there: it is put there at once.
    while (speed > 0 && std::fabs(distance) >= std::fabs(lastStep)) {
        const TM_Customer* who = customer.Get();
        // While this is false the loop keeps waiting a frame at a time and distance stays as it
        // was, so the boat resumes where it stopped. A boat without a customer still moves.
        const bool running = (!who || who->IsActive) && LevelState(GetWorld()).IsMainGameplayCurrent();
        if (running) {
            const float step = GetWorld().GetTime().DeltaTime() * speed;
            const float signedStep = target.x < GetTransform().Position().x ? -step : step;
            Translate({signedStep, 0, 0});
            // Signed from here on, which is why the loop compares magnitudes.
            distance = target.x - GetTransform().Position().x;
            lastStep = step;
        }
        co_await engine::NextFrame{};
    }
    // The last bit: the boat ends exactly on target, its group with it.
    Translate(target - GetTransform().Position());
    isMoving = false;
}

// Each early exit comes before distantBoatIsMoving is raised, so a scene without the decoration
// does not hold up Consume.
engine::Routine OrderTargetBoat::DistantBoatMove() {
    engine::World& world = GetWorld();
    engine::GameObject* launcher = world.FindWithTag("DistantBoatLauncher");
    if (!launcher) {
        Root::ROOT_DebugManager::PromptError("Could not find distant boat launcher object");
        co_return;
    }
    engine::GameObject* catcher = world.FindWithTag("DistantBoatCatcher");
    if (!catcher) {
        Root::ROOT_DebugManager::PromptError("Could not find distant boat catcher object");
        co_return;
    }
    engine::GameObject* boat = distantBoat.Get();
    if (!boat) co_return;
    distantBoatIsMoving = true;
    boat->GetTransform().SetPosition(launcher->GetTransform().Position());
    boat->SetActive(true);
    // The sign carries the direction. From launcher x 10 to catcher x -10 the distance is -20, and
    // an away time of 5 gives a velocity of -4; without an away time and with speed 2 it is -2.
    const float distance = catcher->GetTransform().Position().x - launcher->GetTransform().Position().x;
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    const float awayTime = balance ? balance->GetValueFloat("boatAwayTime", 0) : 0;
    // A missing or zero away time would make the speed infinite: the decoration then crosses
    // at the boat's own speed.
    const float velocity = awayTime > 0 ? distance / awayTime : std::copysign(std::fabs(speed), distance);
    float remaining = distance;
    float lastStep = world.GetTime().DeltaTime() * velocity;
    while (velocity != 0 && distance != 0 && std::fabs(remaining) >= std::fabs(lastStep)) {
        // The decoration can be destroyed between frames, so the weak handle is tested before the
        // raw pointer is used again.
        if (!distantBoat) break;
        if (LevelState(GetWorld()).IsMainGameplayCurrent()) {
            const float step = world.GetTime().DeltaTime() * velocity;
            boat->GetTransform().Translate({step, 0, 0});
            remaining = catcher->GetTransform().Position().x - boat->GetTransform().Position().x;
            lastStep = step;
        }
        co_await engine::NextFrame{};
    }
    // The crossing may stop up to a step short of the catcher; the object is hidden then, so its
    // position is not corrected.
    if (distantBoat) boat->SetActive(false);
    distantBoatIsMoving = false;
}

engine::Routine OrderTargetBoat::ProceedToCheckout() {
    TM_Customer* who = customer.Get();
    if (!who) co_return;
    HandleActionObjects(ActionType::Checkout);
    if (cleanable) SetDirty(true);
    // Checked before the payment type, so a group with no satisfaction left is sent away without
    // reaching Pay.
    if (who->satisfaction <= 0) {
        who->PerformAction(TM_Customer::Action::ForcedLeave);
        co_return;
    }
    switch (paymentType) {
        case PaymentType::Here:
            StayHereForCheckout();
            who->PerformNextAction();
            break;
        case PaymentType::Auto:
            who->Pay(!dontPlayCashMachineSound);
            who->PerformAction(TM_Customer::Action::ForcedLeave);
            TryRelease();
            break;
        case PaymentType::None:
            FollowersRelease(who->followers);
            who->PerformAction(TM_Customer::Action::ForcedLeave);
            TryRelease();
            break;
        default:
            // The followers are released first, then GoToCheckoutPoint stands the leader up and
            // takes it off the occupants.
            FollowersRelease(who->followers);
            GoToCheckoutPoint();
            TryRelease();
            break;
    }
}

}  // namespace TimeManagement
