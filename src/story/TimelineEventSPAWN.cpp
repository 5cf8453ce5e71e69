/*
 * Brings one or more actors into the scene, each at a grid place or on a path target. Init queues
 * entries, TryPrepareForPlay marks which of them can be spawned, and Play and Skip both go through
 * Spawn, which runs once per event. For each marked entry, SpawnOne finds or makes the object,
 * lists it with the launcher, places it and starts its Actor.
 */
#include "story/TimelineEventSPAWN.h"

#include <algorithm>

#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "core/ILevelLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/scene/SceneLoader.h"
#include "story/Actor.h"
#include "story/ActorPlaces.h"
#include "story/ROOT_PathTarget.h"

namespace Root {

// Each call of either Init adds an entry, so a row with several actors calls it once per actor.
void TimelineEventSPAWN::Init(const std::string& actorName, float x, float y, float z, const std::string& animationName) {
    Entry entry;
    entry.actor = actorName;
    entry.initAnimation = animationName;
    entry.position = {x, y, z};
    _entries.push_back(std::move(entry));
}

void TimelineEventSPAWN::Init(const std::string& actorName, ROOT_PathTarget* pathTarget, const std::string& animationName) {
    Entry entry;
    entry.actor = actorName;
    entry.initAnimation = animationName;
    entry.pathTarget.Reset(pathTarget);
    // Remembered apart from the weak handle, so that SpawnOne can tell a path target that is gone
    // from an entry that never had one.
    entry.onPathTarget = true;
    _entries.push_back(std::move(entry));
}

bool TimelineEventSPAWN::TryPrepareForPlay() {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    // One mark per entry, in the same order. With three entries of which the second fails, the
    // marks are 1, 0, 1 and the event still plays, since one usable entry is enough.
    _ready.assign(_entries.size(), 0);
    bool any = false;
    for (size_t i = 0; i < _entries.size(); ++i) {
        const std::string& name = _entries[i].actor;
        if (name.empty()) {
            ROOT_DebugManager::LogTimelineError("Actor name for SPAWN event cannot be empty", name, this);
            continue;
        }
        // One already standing in the scene under that name needs no template.
        const bool inScene = GetWorld().FindByName(name) != nullptr;
        if (!inScene && (!launcher || !launcher->IsActorPrefab(name))) {
            ROOT_DebugManager::LogTimelineError("Actor prefab doesn't exist", name, this);
            continue;
        }
        _ready[i] = 1;
        any = true;
    }
    return any;
}

void TimelineEventSPAWN::Play() {
    Spawn();
    Finish();
}

void TimelineEventSPAWN::Skip() {
    // The sizes differ when entries exist but were never prepared. Spawn indexes the marks by
    // entry, so they must match before it runs.
    if (_ready.size() != _entries.size()) TryPrepareForPlay();
    Spawn();
    TimelineEvent::Skip();
}

void TimelineEventSPAWN::Spawn() {
    if (_done) return;
    // A skip that follows Play finds this set and spawns nothing twice.
    _done = true;
    ROOT_Timeline* timeline = GetComponent<ROOT_Timeline>();
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (!_ready[i]) continue;
        SpawnOne(_entries[i]);
        // DESPAWN takes the name out of this list again when it removes the actor.
        if (timeline) timeline->SpawnedActors.push_back(_entries[i].actor);
    }
}

void TimelineEventSPAWN::SpawnOne(const Entry& entry) {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!launcher) return;
    engine::World& world = GetWorld();
    engine::GameObject* object = world.FindByName(entry.actor);
    if (object) {
        bool listed = false;
        // An entry that already has an object is left alone; the one found in the scene is listed
        // only when the launcher has none for that name.
        if (!launcher->SpawnedActor(entry.actor, listed) || !listed) launcher->SetSpawnedActor(entry.actor, object);
    } else {
        const engine::ObjectTemplate* prefab = launcher->GetActorPrefab(entry.actor);
        object = prefab ? engine::SceneLoader::Instantiate(world, *prefab, nullptr) : nullptr;
        if (!object) {
            ROOT_DebugManager::LogTimelineError("Failed to spawn actor", entry.actor, this);
            return;
        }
        // Later lookups go by the actor's name, so the new object must carry it.
        object->SetName(entry.actor);
        launcher->SetSpawnedActor(entry.actor, object);
    }
    ROOT_PathTarget* target = entry.pathTarget.Get();
    if (target) {
        object->GetTransform().SetPosition(ActorPlaces::SeatOrTargetPosition(*target));
        ActorPlaces::PutOnNode(*object, target);
    } else if (!entry.onPathTarget) {
        object->GetTransform().SetPosition(ActorPlaces::GridToWorld(entry.position));
    }
    Actor* actor = object->GetComponent<Actor>();
    // By now the object is already placed and listed; only the starting animation and the seating
    // are left out.
    if (!actor) {
        ROOT_DebugManager::LogTimelineError("Object has been found in the scene but does not have an ACTOR component: ",
                                            entry.actor, this);
        return;
    }
    actor->Init(entry.initAnimation, "");
    ActorPlaces::SitIfSeat(*actor, target);
}

}  // namespace Root
