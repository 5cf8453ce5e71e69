/*
 * Takes a spawned actor out of the scene, either at once or after a walk through the row's places.
 * Playing without places goes through Skip, which removes the actor directly; with places, Move
 * gets a callback that ends in Remove. Remove destroys the object and clears the actor's name from
 * the records of the timeline and the launcher. The walkingOff_ flag tells OnDestroy whether a
 * walk still has its removal to come.
 */
#include "story/TimelineEventDESPAWN.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "core/ILevelLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "story/Actor.h"

namespace Root {

namespace {

const std::string kDespawnName = "ToDespawn";
const std::string kNotSpawned = "Trying to despawn actor that has not been spawned.";

}  // namespace

void TimelineEventDESPAWN::Init(const std::string& actorName, std::vector<ActTarget>&& places, const std::string& text,
                                std::vector<std::string>&& emotes, float duration, std::vector<std::string>&& movementAnimations,
                                const std::string& globalMovementAnimation, const std::string& textModifier) {
    TimelineEventACT::Init(actorName, std::move(places), text, std::move(emotes), duration, std::move(movementAnimations),
                           globalMovementAnimation, textModifier);
}

bool TimelineEventDESPAWN::TryPrepareForPlay() {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    bool listed = false;
    engine::GameObject* object = launcher ? launcher->SpawnedActor(_actorName, listed) : nullptr;
    if (!listed) {
        ROOT_DebugManager::LogTimelineError("Actor is not in the scene", _actorName, this);
        return false;
    }
    // The actor is listed but has no object left, so there is nothing to walk off. The event
    // finishes here because NotPlay does nothing.
    if (!object) {
        ROOT_DebugManager::LogTimelineError(kNotSpawned, _actorName, this);
        Finish();
        return false;
    }
    _actorObject.Reset(object);
    _actor.Reset(_actorObject->GetComponent<Actor>());
    return true;
}

void TimelineEventDESPAWN::Play() {
    engine::GameObject* object = _actorObject.Get();
    if (!object) {
        Finish();
        return;
    }
    // Under the new name, a lookup by the actor's name, such as the one SPAWN makes, no longer
    // meets the object that is leaving.
    object->SetName(kDespawnName);
    if (_places.empty()) {
        Skip();
        return;
    }
    // The walk off goes on after the event: the timeline keeps updating its events.
    engine::Weak<TimelineEventDESPAWN> self(this);
    // Set before Move: if the callback ran inside that call, Remove would clear the flag, and
    // setting it afterwards would leave it raised for a walk already over.
    walkingOff_ = true;
    Move(object, _places, [self] {
        if (TimelineEventDESPAWN* event = self.Get()) event->Remove();
    });
    Finish();
}

void TimelineEventDESPAWN::Skip() {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    bool known = false;
    engine::GameObject* object = launcher ? launcher->SpawnedActor(_actorName, known) : nullptr;
    // The launcher's object comes first; the one kept by TryPrepareForPlay serves when the
    // launcher gives none.
    if (!object) object = _actorObject.Get();
    if (object) {
        // Remove works on this handle, so it must hold the object before the call.
        _actorObject.Reset(object);
        object->SetName(kDespawnName);
        Remove();
    } else {
        ROOT_DebugManager::LogTimelineError(known ? kNotSpawned : "Actor is not in the scene", _actorName, this);
    }
    TimelineEvent::Skip();
}

void TimelineEventDESPAWN::OnDestroy() {
    if (walkingOff_ && _actorObject) Remove();
}

void TimelineEventDESPAWN::Remove() {
    walkingOff_ = false;
    Started = true;
    if (_actorName.empty()) {
        ROOT_DebugManager::LogTimelineError("Actor name for DESPAWN event cannot be empty", _actorName, this);
        return;
    }
    engine::GameObject* object = _actorObject.Get();
    if (!object) {
        ROOT_DebugManager::LogTimelineError("Could not find actor: ", _actorName, this);
        return;
    }
    if (!object->GetComponent<Actor>()) {
        ROOT_DebugManager::LogTimelineError("Actor is without Actor component: ", _actorName, this);
        return;
    }
    _moving = _walking = false;
    // Both handles are dropped before the object is destroyed; the local pointer carries it to
    // Destroy.
    _actorObject.Reset();
    _actor.Reset();
    object->GetWorld().Destroy(object);
    if (ROOT_Timeline* timeline = GetComponent<ROOT_Timeline>()) {
        auto& names = timeline->SpawnedActors;
        // Takes out every entry of that name: a list of "a", "b", "a" loses both when "a" goes and
        // keeps "b".
        names.erase(std::remove(names.begin(), names.end(), _actorName), names.end());
    }
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->SetSpawnedActor(_actorName, nullptr);
}

}  // namespace Root
