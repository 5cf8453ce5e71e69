/*
 * Turns grid places and path targets into world positions, and moves actor objects to them.
 * Positions come from the story grids, seats or nodes; movement goes either over the node graph
 * through PathWalker or straight through ROOT_Movement. WalkTo and GoTo start a move and report
 * whether it began, and Step then advances both components by a frame. Nothing is stored here: the
 * state lives in the components of the actor object passed in.
 */
#include "story/ActorPlaces.h"

#include "content/TimelineSheet.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "story/Actor.h"
#include "story/Chair.h"
#include "story/Node.h"
#include "story/PathWalker.h"
#include "story/ROOT_Movement.h"
#include "story/ROOT_PathTarget.h"
#include "story/StoryGrid.h"

namespace Root {

engine::Vec3 ActorPlaces::GridToWorld(engine::Vec3 place) {
    // Without a current world the grid list is empty as well, so the place comes back unchanged,
    // just as in a world with no grid.
    engine::World* world = engine::World::CurrentOrNull();
    const std::vector<StoryGrid*> grids = world ? world->FindObjectsOfType<StoryGrid>() : std::vector<StoryGrid*>{};
    return grids.empty() ? place : grids.front()->ToWorld(place);
}

engine::Vec3 ActorPlaces::TeleportPosition(const ROOT_Timeline& timeline, const std::string& place) {
    ROOT_PathTarget* target = nullptr;
    // The call needs a target to fill, which is dropped here. Text that gives neither a grid
    // position nor a parsed location ends at the zero vector.
    if (auto found = StoryGrid::TeleportPosition(place, timeline.CurrentSheetActiveScene, target)) return *found;
    // Reported already; without a grid to map it the place's own coordinates stand.
    engine::Vec3 location;
    return TimelineSheet::TryParseLocation(place, location) ? location : engine::Vec3{};
}

engine::Vec3 ActorPlaces::NodePosition(const ROOT_PathTarget& target) { return target.StandPosition(); }

engine::Vec3 ActorPlaces::SeatOrTargetPosition(const ROOT_PathTarget& target) {
    if (const Chair* chair = target.seat.Get()) return chair->Position();
    return target.GetTransform().Position();
}

PathWalker* ActorPlaces::Walker(engine::GameObject& actor, bool add) {
    PathWalker* walker = nullptr;
    // Searched from the back, so the last enabled walker wins. Disabled walkers do not count: with
    // add set, a new one is put beside them.
    const std::vector<PathWalker*> all = actor.GetComponents<PathWalker>();
    for (auto it = all.rbegin(); it != all.rend() && !walker; ++it)
        if ((*it)->Enabled()) walker = *it;
    if (!walker && add) walker = actor.AddComponent<PathWalker>();
    return walker;
}

void ActorPlaces::PutOnNode(engine::GameObject& actor, const ROOT_PathTarget* target) {
    // A walker is added only when there is a node to stand on. For no node, an existing walker
    // gets null for both nodes, and an actor without a walker is left alone.
    Node* node = target ? target->node.Get() : nullptr;
    PathWalker* walker = Walker(actor, node != nullptr);
    if (walker) walker->SetNodes(node, node);
}

ROOT_Movement* ActorPlaces::Movement(engine::GameObject& actor) { return actor.GetComponent<ROOT_Movement>(); }

void ActorPlaces::StopMoving(engine::GameObject& actor) {
    if (ROOT_Movement* movement = Movement(actor)) movement->Stop();
}

bool ActorPlaces::WalkTo(engine::GameObject& actor, ROOT_PathTarget& target, std::function<void()> onArrived,
                         const std::string& animation) {
    PathWalker* walker = Walker(actor, true);
    if (!walker || !walker->Current()) return false;
    // A failed walk stops there: the event waits, and a skip places the actor.
    walker->WalkTo(&target, std::move(onArrived), nullptr, true, animation);
    return true;
}

bool ActorPlaces::GoTo(engine::GameObject& actor, engine::Vec3 position, std::function<void()> onArrived,
                       const std::string& animation) {
    ROOT_Movement* movement = Movement(actor);
    if (!movement) return false;
    movement->GoTo(position, std::move(onArrived), true, animation);
    return true;
}

void ActorPlaces::Step(engine::GameObject& actor) {
    // Asked not to add a walker: stepping an actor must not give it new components.
    PathWalker* walker = Walker(actor, false);
    if (walker && walker->IsActive) walker->OnUpdate();
    // Once a frame, however many callers step it.
    if (ROOT_Movement* movement = Movement(actor)) movement->OnUpdate();
}

void ActorPlaces::Attach(engine::GameObject& master, engine::GameObject& slave, bool attach) {
    ROOT_Movement* movement = Movement(master);
    if (!movement) return;
    auto& list = movement->attachedTransforms;
    engine::Transform* transform = &slave.GetTransform();
    // Earlier entries of this slave go first, along with those whose transform is gone, so
    // attaching twice leaves a single entry.
    std::erase_if(list, [transform](const engine::Weak<engine::Transform>& t) { return !t || t.Get() == transform; });
    ROOT_Movement* own = Movement(slave);
    if (attach) {
        list.emplace_back(transform);
        // The link has two sides, the master's list and the slave's masterMovement, and both must
        // change together.
        if (own) own->masterMovement.Reset(movement);
    } else if (own) {
        own->masterMovement.Reset();
    }
}

void ActorPlaces::SitIfSeat(Actor& actor, const ROOT_PathTarget* target) {
    if (Chair* chair = target ? target->seat.Get() : nullptr) chair->Sit(&actor);
}

bool ActorPlaces::HasSeat(const ROOT_PathTarget* target) { return target && target->seat; }

}  // namespace Root
