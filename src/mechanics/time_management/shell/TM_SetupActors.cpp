/*
 * Finds or creates the scene objects that set-up events turn into workers and customers, and moves
 * them into place. An actor is sought in the launcher's list, then in the scene, then made from a
 * template, and is registered with the launcher so the next lookup finds the same object. When a
 * story walker is replaced, its node is taken first and can then be given to the new walker
 * through PlaceOnNode.
 */
#include "mechanics/time_management/shell/TM_SetupActors.h"

#include <typeinfo>

#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/SpawnPoint.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "story/Actor.h"
#include "story/Node.h"
#include "story/PathWalker.h"

namespace TimeManagement {

// The cast gives null when the current manager is missing or belongs to another mechanic, so
// callers need to check the result.
TM_LevelManager* TM_SetupActors::Level() {
    return dynamic_cast<TM_LevelManager*>(Mechanics::MechanicsConnector::CurrentLevelManager());
}

TM_Timeline* TM_SetupActors::Timeline() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? dynamic_cast<TM_Timeline*>(model->Timeline.Get()) : nullptr;
}

engine::GameObject* TM_SetupActors::SpawnedActor(const std::string& name) {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (!launcher || name.empty()) return nullptr;
    bool listed = false;
    engine::GameObject* object = launcher->SpawnedActor(name, listed);
    // A listed actor that has since been destroyed counts as absent, which lets SpawnedOrNewActor
    // go on to find or make another.
    return engine::Alive(object) ? object : nullptr;
}

engine::GameObject* TM_SetupActors::SpawnedOrNewActor(const std::string& name, const Root::TimelineEvent& event) {
    if (engine::GameObject* spawned = SpawnedActor(name)) return spawned;
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // An actor the scene itself holds under that name, as SPAWN takes it: a copy from the
    // template would stand beside it.
    engine::GameObject* standing = name.empty() ? nullptr : event.GetWorld().FindByName(name);
    // An object that has the name but no Actor component is not taken over; the search goes on to
    // the template.
    if (standing && standing->GetComponent<Root::Actor>() && launcher) {
        launcher->SetSpawnedActor(name, standing);
        return standing;
    }
    const engine::ObjectTemplate* prefab = launcher && !name.empty() ? launcher->GetActorPrefab(name) : nullptr;
    engine::GameObject* object = prefab ? engine::SceneLoader::Instantiate(event.GetWorld(), *prefab, nullptr) : nullptr;
    // Covers an empty name, no launcher, no template and a failed instantiation alike. Past this
    // point the launcher is known to exist, which is why it is used below without a check.
    if (!object) {
        TM_ScriptReport::RowError(event, NO_TEMPLATE, name);
        return nullptr;
    }
    object->SetName(name);
    if (Root::Actor* actor = object->GetComponent<Root::Actor>()) actor->Init("", "");
    // Only actors made here join the timeline's list; one found standing in the scene is
    // registered with the launcher alone.
    if (auto* timeline = event.GetComponent<Root::ROOT_Timeline>()) timeline->SpawnedActors.push_back(name);
    launcher->SetSpawnedActor(name, object);
    return object;
}

void TM_SetupActors::MoveUnderOperatives(engine::GameObject& object) {
    // Without a parent object of that name in the world, the object stays where it is in the
    // hierarchy.
    if (engine::GameObject* parent = object.GetWorld().FindByName(OPERATIVES_PARENT)) object.SetParent(parent);
}

// For an actor named "Cook" this looks for "Spawn_Cook". The two failures are reported with
// different messages, so an absent object can be told from one lacking the component.
SpawnPoint* TM_SetupActors::FindSpawnPoint(const std::string& actor, const Root::TimelineEvent& event) {
    const std::string name = SPAWN_POINT_PREFIX + actor;
    engine::GameObject* object = event.GetWorld().FindByName(name);
    if (!object) {
        TM_ScriptReport::RowError(event, "Spawn point not found", name);
        return nullptr;
    }
    SpawnPoint* point = object->GetComponent<SpawnPoint>();
    if (!point) TM_ScriptReport::RowError(event, "Spawn point object has no SpawnPoint component", name);
    return point;
}

Root::Node* TM_SetupActors::TakeOverWalker(engine::GameObject& object) {
    // Only the story's own walker: workers, customers and followers are walkers too and stay.
    Root::PathWalker* walker = nullptr;
    // Compares the exact type, because a search by base class also returns derived walkers, and
    // those must survive.
    for (Root::PathWalker* w : object.GetComponents<Root::PathWalker>())
        if (typeid(*w) == typeid(Root::PathWalker)) walker = w;
    if (!walker) return nullptr;
    // Read before the walker is destroyed, as the node is reachable only through it. A null result
    // can mean either no story walker or one standing on no node.
    Root::Node* node = walker->Current();
    // Switched off first, so it is already inactive whenever the destruction takes effect.
    walker->SetEnabled(false);
    object.GetWorld().Destroy(walker);
    return node;
}

void TM_SetupActors::PlaceOnNode(Root::PathWalker& walker, Root::Node* node) {
    // Passing the same node twice leaves the walker with no stretch to travel. For a null node the
    // path is cleared but the scene position stays unchanged.
    walker.SetNodes(node, node);
    if (node) walker.GetTransform().SetPosition(node->GetTransform().Position());
}

}  // namespace TimeManagement
