/*
 * Moves an actor that is already spawned straight to a new place. TryPrepareForPlay finds it
 * through the launcher and keeps a weak handle; Play stops its movement, sets position and
 * animation, ties it to the path target and finishes.
 */
#include "story/TimelineEventTELEPORT.h"

#include "core/ROOT_DebugManager.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "story/Actor.h"
#include "story/ActorPlaces.h"
#include "story/ROOT_PathTarget.h"

namespace Root {

void TimelineEventTELEPORT::Init(const std::string& actorName, float x, float y, float z, const std::string& animationName,
                                 ROOT_PathTarget* pt) {
    if (actorName.empty()) {
        ROOT_DebugManager::LogTimelineError("Actor name for TELEPORT cannot be empty", "", this);
        return;
    }
    _actor = actorName;
    _place = {x, y, z};
    _animationName = animationName;
    _pathTarget.Reset(pt);
}

bool TimelineEventTELEPORT::TryPrepareForPlay() {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    bool listed = false;
    engine::GameObject* object = launcher ? launcher->SpawnedActor(_actor, listed) : nullptr;
    if (!listed) {
        ROOT_DebugManager::LogTimelineError("Actor not spawned", _actor, this);
        return false;
    }
    if (!object) {
        ROOT_DebugManager::LogTimelineError("Actor is not in the scene", _actor, this);
        return false;
    }
    if (!object->GetComponent<Actor>()) {
        ROOT_DebugManager::LogTimelineError("Actor hasn't actor component", _actor, this);
        // Clears what an earlier preparation may have kept, so Play cannot act on it.
        _actorSceneObject.Reset();
        return false;
    }
    _actorSceneObject.Reset(object);
    return true;
}

void TimelineEventTELEPORT::Play() {
    engine::GameObject* object = _actorSceneObject.Get();
    // Checked again because the object may have gone since the preparation; the event then just
    // finishes.
    Actor* actor = object ? object->GetComponent<Actor>() : nullptr;
    if (!actor) {
        Finish();
        return;
    }
    // Movement stops before the position is set, as a walk still running could carry the actor off
    // again.
    ActorPlaces::StopMoving(*object);
    // The place is used as given, while SPAWN converts its grid position to world space first.
    object->GetTransform().SetPosition(_place);
    if (_animationName.empty()) {
        actor->ClearAnimation();
    } else {
        float duration = 0;
        actor->PlaySequence({_animationName}, duration, true);
    }
    const ROOT_PathTarget* target = _pathTarget.Get();
    ActorPlaces::Walker(*object, true);
    ActorPlaces::PutOnNode(*object, target);
    ActorPlaces::SitIfSeat(*actor, target);
    Finish();
}

void TimelineEventTELEPORT::Skip() {
    // Skipping still tries the move, so the actor can end up where the script expects it.
    if (!Finished) TryPlaying();
    TimelineEvent::Skip();
}

}  // namespace Root
