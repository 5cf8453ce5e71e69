/*
 * Listens for actors reaching their path target and fails the objective when the name matches.
 * Init subscribes once, and UnsubscribeFromEvents gives the subscription back.
 */
#include "mechanics/gameplay/SideObjectiveStopActorFromReachingTarget.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"

namespace Root {

void SideObjectiveStopActorFromReachingTarget::Init() {
    ROOT_Objective::Init();
    // Without a failure before then, reaching the end counts as success.
    succeedAtTimelineEnd = true;
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    // A second Init keeps the existing subscription, so one arrival is not handled twice.
    if (!hub || subscription_) return;
    subscription_ = hub->ClickableActorReachedTarget.Add(
        this, [this](engine::Component* actor, ROOT_PathTarget*) { OnReachedTarget(actor); });
}

void SideObjectiveStopActorFromReachingTarget::OnReachedTarget(engine::Component* actor) {
    if (!actor || actor->GetGameObject().Name() != actorName) return;
    Complete(false);
}

void SideObjectiveStopActorFromReachingTarget::UnsubscribeFromEvents() {
    if (!subscription_) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->ClickableActorReachedTarget.Remove(subscription_);
    subscription_ = {};
}

}  // namespace Root
