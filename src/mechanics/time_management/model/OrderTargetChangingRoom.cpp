/*
 * Sends the customer and its followers to places inside the room, plays the consume animation for
 * the eating time and then continues the customer. The walk and the timer run side by side:
 * arrival is handled in callbacks, while the routine itself waits only for the time.
 */
#include "mechanics/time_management/model/OrderTargetChangingRoom.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "story/Actor.h"
#include "story/BubbleSpeaker.h"
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

engine::Routine OrderTargetChangingRoom::Consume() {
    engine::Weak<TM_OrderTarget> self(this);
    engine::Weak<TM_Customer> guest(customer.Get());
    TM_Customer* who = guest.Get();
    if (!who) co_return;
    Root::BubbleSpeaker::HideBubble(who->GetComponent<Root::BubbleSpeaker>());
    if (Root::ROOT_PathTarget* inside = insideTarget.Get()) {
        // The callbacks can fire after the room or the customer is gone, so they hold weak handles
        // and test them on arrival.
        engine::Weak<OrderTargetChangingRoom> room(this);
        who->WalkTo(
            inside,
            [room, guest] {
                TM_Customer* arrived = guest.Get();
                OrderTargetChangingRoom* at = room.Get();
                if (!arrived || !at) return;
                arrived->Idle();
                if (Root::Actor* actor = arrived->GetActor()) actor->PlayAnimation(at->consumeAnimation, true);
                at->HandleActionObjects(ActionObject::ActionType::Consume);
            },
            [guest] {
                // A leader that cannot reach the place just idles; the timer below still carries
                // the visit on.
                if (TM_Customer* stuck = guest.Get()) stuck->Idle();
            },
            false, inside->defaultAnimation);
    } else {
        who->Idle();
    }
    // Destroyed places are dropped and the rest keep their order, so a later place moves up: with
    // the second of three gone, the third becomes the second.
    std::vector<Root::ROOT_PathTarget*> places;
    for (const auto& place : followersInsideTargets)
        if (Root::ROOT_PathTarget* target = place.Get()) places.push_back(target);
    if (!places.empty()) who->FollowersWalkTo(places, consumeAnimation);
    // Counted from the start of the walk, not from arrival. With 5 seconds to consume and a 2
    // second walk, about 3 remain inside.
    float time = EatTime(who, false);
    who->GroupPlayAnimation(consumeAnimation, false, true);
    co_await WaitGuestSeconds(time, self, guest, GuestClock::NoMinigame);
    if (!self || !guest) co_return;
    // Set before the next action starts, so that action already sees the flag.
    if (stayConsumingOnFinish && TimelineFinishedAllEvents()) stayedConsuming = true;
    who->PerformNextAction();
}

}  // namespace TimeManagement
