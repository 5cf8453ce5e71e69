/*
 * Seats a customer group and takes it through occupying, thinking, consuming and leaving for
 * checkout. SitDown fills occupants and occupiedChairs, and the other steps rely on them: Think
 * waits until enough occupants sit, ShowDishes decorates the occupied chairs, and IsReserved holds
 * the place while a live occupant remains. The steps are routines that end by starting the
 * customer's next action, except where a queued order or an order terminal takes over. Those that
 * wait keep weak handles to the target and customer and stop when either is gone.
 */
#include "mechanics/time_management/model/OrderTargetOccupiable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/OrderTerminal.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"

namespace TimeManagement {

namespace {

using ActionType = TM_OrderTarget::ActionObject::ActionType;

}  // namespace

// Base constructors run first, so a derived class can replace this type in its own constructor.
OrderTargetOccupiable::OrderTargetOccupiable() { type = Type::Table; }

bool OrderTargetOccupiable::IsReserved() const {
    if (TM_OrderTarget::IsReserved()) return true;
    return std::any_of(occupants.begin(), occupants.end(), [](const engine::Weak<Root::PathWalker>& w) { return w.IsAlive(); });
}

// Think compares the size of the list with the seats expected, so expired entries would count as
// people still sitting.
void OrderTargetOccupiable::PruneOccupants() {
    occupants.erase(std::remove_if(occupants.begin(), occupants.end(), [](const engine::Weak<Root::PathWalker>& w) { return !w.IsAlive(); }),
                    occupants.end());
}

bool OrderTargetOccupiable::IsOccupant(const Root::PathWalker* walker) const {
    // The null test matters: an expired entry yields null and would otherwise match a null walker.
    return walker && std::any_of(occupants.begin(), occupants.end(), [walker](const engine::Weak<Root::PathWalker>& w) { return w.Get() == walker; });
}

void OrderTargetOccupiable::Init() {
    TM_OrderTarget::Init();
    occupants.clear();
    occupiedChairs.clear();
    // Hiding goes through chairs rather than occupiedChairs, so it works although the latter was
    // just cleared.
    ShowDishes(false);
}

void OrderTargetOccupiable::FollowerInteract(Follower* follower, FollowerTarget* followerTarget) {
    if (!follower) return;
    const std::vector<FollowerTarget*> places = GetGameObject().GetComponents<FollowerTarget>();
    const auto it = std::find(places.begin(), places.end(), followerTarget);
    // Seat 0 is the leader's, hence the shift by one: the third spot has index 2 and gives seat 3.
    // A spot not found on this object falls back to seat 1.
    const int seat = it == places.end() ? 1 : 1 + static_cast<int>(it - places.begin());
    SitDown(seat, follower, &follower->GetTransform());
}

Root::Actor::SkeletonType OrderTargetOccupiable::DirToSkeletonType(Root::Node::Dir direction) {
    switch (direction) {
        case Root::Node::Dir::N: return Root::Actor::SkeletonType::N;
        case Root::Node::Dir::E: return Root::Actor::SkeletonType::E;
        case Root::Node::Dir::S: return Root::Actor::SkeletonType::S;
        case Root::Node::Dir::W: return Root::Actor::SkeletonType::E;  // mirrored by the caller
    }
    return Root::Actor::SkeletonType::Default;
}

void OrderTargetOccupiable::SitDown(int chairIndex, Root::PathWalker* walker, engine::Transform* transform) {
    if (!walker || chairIndex < 0 || chairIndex >= static_cast<int>(chairs.size())) return;
    Root::Chair* chair = chairs[static_cast<size_t>(chairIndex)].Get();
    if (!chair) return;
    const engine::Vec3 p = chair->Position();
    // The small offsets give the group a fixed depth order. With the target at z 2, seat 2 gets 2
    // - 0.005 + 0.002 = 1.997. Without the sit skeleton the chair's own depth counts instead, and
    // a chair at z 2 gives 1.998.
    const float z = useSitSkeleton ? GetTransform().Position().z - 0.005f + static_cast<float>(chairIndex) * 0.001f
                                   : p.z - static_cast<float>(chairIndex) * 0.001f;
    (transform ? transform : &walker->GetTransform())->SetPosition({p.x, p.y, z});
    const bool mirrored = chair->direction == Root::Node::Dir::W;
    if (Root::Actor* actor = walker->GetActor()) {
        if (useSitSkeleton) {
            actor->EnableSitLegs(p);
            actor->SetSkeleton(Root::Actor::SkeletonType::Sit, mirrored);
        } else {
            actor->SetSkeleton(DirToSkeletonType(chair->direction), mirrored);
        }
    }
    // A walker seated again is only repositioned, so neither list gains a duplicate.
    if (!IsOccupant(walker)) {
        occupants.emplace_back(walker);
        occupiedChairs.emplace_back(chair);
    }
}

void OrderTargetOccupiable::StandUp(Root::PathWalker* walker) {
    // Expired entries go along with the walker's own, so destroyed walkers do not pile up here.
    occupants.erase(std::remove_if(occupants.begin(), occupants.end(),
                                   [walker](const engine::Weak<Root::PathWalker>& w) { return !w.IsAlive() || w.Get() == walker; }),
                    occupants.end());
    if (!occupiedChairs.empty()) occupiedChairs.pop_back();
    TM_OrderTarget::StandUp(walker);
}

// Frees the walker's place in occupants without calling the base StandUp or changing
// occupiedChairs.
void OrderTargetOccupiable::VirtualStandUp(Root::PathWalker* walker) {
    occupants.erase(std::remove_if(occupants.begin(), occupants.end(),
                                   [walker](const engine::Weak<Root::PathWalker>& w) { return !w.IsAlive() || w.Get() == walker; }),
                    occupants.end());
}

void OrderTargetOccupiable::ShowDishes(bool show) {
    // Shows dishes just where somebody sat down but clears them from every chair, so a dish does
    // not linger on a chair that has already left the occupied list.
    const std::vector<engine::Weak<Root::Chair>>& seats = show ? occupiedChairs : chairs;
    for (const auto& weak : seats)
        if (Root::Chair* chair = weak.Get())
            if (engine::SpriteRenderer* dish = chair->dishRenderer.Get()) dish->SetEnabled(show);
}

void OrderTargetOccupiable::DisplayConsumeEffects(bool show) { ShowDishes(show); }

void OrderTargetOccupiable::SetDirty(bool dirty) { TM_OrderTarget::SetDirty(dirty); }

int OrderTargetOccupiable::SeatsExpected(const TM_Customer& who) const {
    // Only those who have a seat and a spot to walk to can ever sit down: waiting for more
    // would keep the group thinking for good.
    const int places = static_cast<int>(GetGameObject().GetComponents<FollowerTarget>().size());
    int expected = 1;
    // Follower i needs spot i and chair i + 1. With three followers, two spots and four chairs,
    // followers 0 and 1 qualify, and the result is 3 with the leader.
    for (size_t i = 0; i < who.followers.size(); ++i)
        if (who.followers[i].IsAlive() && static_cast<int>(i) < places && static_cast<int>(i) + 1 < static_cast<int>(chairs.size())) ++expected;
    return std::min(expected, who.GroupSize());
}

engine::Routine OrderTargetOccupiable::Occupy() {
    TM_Customer* who = customer.Get();
    if (!who) co_return;
    _isOccupied = true;
    HandleActionObjects(ActionType::Occupy);
    if (!chairs.empty()) SitDown(0, who, &who->GetTransform());
    else who->Idle();
    if (who->IsWaitingForQueuedOrder) {
        // The next action is only set here, not started, so the group stays seated while its
        // queued order is pending.
        who->nextAction = TM_Customer::Action::ProceedToCheckout;
        co_return;
    }
    who->PerformNextAction();
}

engine::Routine OrderTargetOccupiable::Think() {
    engine::Weak<TM_OrderTarget> self(this);
    engine::Weak<TM_Customer> guest(customer.Get());
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    HandleActionObjects(ActionType::Think);
    // Without chairs nobody can become an occupant, and the wait would not end.
    if (!chairs.empty()) {
        while (true) {
            PruneOccupants();
            // Recomputed each frame, because a follower destroyed on its way lowers the number to
            // wait for.
            if (static_cast<int>(occupants.size()) >= SeatsExpected(*who)) break;
            co_await engine::NextFrame{};
            if (!self || !guest) co_return;
        }
    }
    GroupPlay(thinkAnimation);
    if (!terminal) ShowThoughtBubble(who);
    float time = who->thinkingTime;
    co_await WaitGuestSeconds(time, self, guest, GuestClock::MainGameplay);
    if (!self || !guest) co_return;
    if (OrderTerminal* orderTerminal = terminal.Get()) {
        // With a terminal the target is registered there and the customer's next action is not
        // started here.
        orderTerminal->RegisterOrderTarget(this);
        co_return;
    }
    who->PerformNextAction();
}

engine::Routine OrderTargetOccupiable::Consume() {
    engine::Weak<TM_OrderTarget> self(this);
    engine::Weak<TM_Customer> guest(customer.Get());
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    HandleActionObjects(ActionType::Consume);
    ShowDishes(true);
    ModelEvents(GetWorld()).CustomerConsume(*who);
    Root::BubbleSpeaker::HideBubble(who->GetComponent<Root::BubbleSpeaker>());
    who->GroupConsume(consumeAnimation);
    co_await engine::WaitSeconds{EatTime(who, false)};
    if (!self || !guest) co_return;
    if (useAfterConsumeAnimation) {
        // Without a balance entry the extra animation gets no time of its own.
        float after = BalanceForThis("afterConsumeAnimationTime", 0);
        who->GroupPlayAnimation(afterConsumeAnimation, true, true);
        co_await WaitGuestSeconds(after, self, guest, GuestClock::NoMinigame);
        if (!self || !guest) co_return;
    }
    ShowDishes(false);
    who->PerformNextAction();
}

// The leader stands up before the base sends it off. The customer may be null; the action objects
// are still handled.
void OrderTargetOccupiable::GoToCheckoutPoint() {
    TM_Customer* who = customer.Get();
    HandleActionObjects(ActionType::Checkout);
    GroupPlay(afterConsumeAnimation);
    if (who) StandUp(who);
    TM_OrderTarget::GoToCheckoutPoint();
}

}  // namespace TimeManagement
