/*
 * Gives a spot its default behaviour: arriving walkers and followers simply idle, there is nothing
 * to serve, and reserving ties a customer to the spot through a weak link.
 */
#include "mechanics/time_management/model/CustomerTarget.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"

namespace TimeManagement {

void CustomerTarget::Interact(Root::PathWalker* walker, std::function<void()> /*onFinish*/) {
    if (walker) walker->Idle();
}

// Only live links count, so a destroyed customer does not keep the spot taken.
bool CustomerTarget::IsReserved() const { return customer.IsAlive() || virtualCustomer.IsAlive(); }

void CustomerTarget::FollowerInteract(Follower* follower, FollowerTarget* /*followerTarget*/) {
    if (follower) follower->Idle();
}

void CustomerTarget::Reserve(TM_Customer* who) {
    // Stored before the checks below, so a null argument clears this link; virtualCustomer stays
    // as it is.
    customer.Reset(who);
    Root::BubbleSpeaker* spotSpeaker = GetComponent<Root::BubbleSpeaker>();
    if (!who || !spotSpeaker) return;
    // The speaker is initialised first if needed, before its bubble point is read.
    if (!spotSpeaker->Initialized()) spotSpeaker->Init();
    who->SetBubblePoint(spotSpeaker->bubblePointTransform.Get());
}

std::vector<Item*> CustomerTarget::GetOrderItems() const { return {}; }

std::vector<FollowerTarget*> CustomerTarget::GetFollowerTargets() const { return GetGameObject().GetComponents<FollowerTarget>(); }

}  // namespace TimeManagement
