#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Root {

class Actor;
class PathWalker;
class ROOT_Movement;
class ROOT_PathTarget;
class ROOT_Timeline;

// Where the actor events put actors: grid places through the story grids, path targets
// through their seats and nodes, and the walker and movement of an actor object.
class ActorPlaces {
public:
    // (x, y, 0) through the first story grid, then z added to the depth; the grid
    // coordinates as they are without a grid.
    static engine::Vec3 GridToWorld(engine::Vec3 place);
    // A TELEPORT place: the grid of the active scene maps it (see the keyword's messages).
    static engine::Vec3 TeleportPosition(const ROOT_Timeline& timeline, const std::string& place);
    // Its seat's position, else its node's.
    static engine::Vec3 NodePosition(const ROOT_PathTarget& target);
    // Its seat's position, else its own.
    static engine::Vec3 SeatOrTargetPosition(const ROOT_PathTarget& target);
    // The actor's last enabled walker, added when missing and asked to.
    static PathWalker* Walker(engine::GameObject& actor, bool add);
    // On the target's node, or off the graph for none.
    static void PutOnNode(engine::GameObject& actor, const ROOT_PathTarget* target);
    static ROOT_Movement* Movement(engine::GameObject& actor);
    static void StopMoving(engine::GameObject& actor);
    // Walks over the graph to the target when the actor's walker stands on a node; false
    // (and nothing done) otherwise.
    static bool WalkTo(engine::GameObject& actor, ROOT_PathTarget& target, std::function<void()> onArrived,
                       const std::string& animation);
    // A straight move at the story speed; false without a movement component.
    static bool GoTo(engine::GameObject& actor, engine::Vec3 position, std::function<void()> onArrived,
                     const std::string& animation);
    // The actor's walker and movement, one frame on.
    static void Step(engine::GameObject& actor);
    // slave rides along with master's movement, or stops doing so.
    static void Attach(engine::GameObject& master, engine::GameObject& slave, bool attach);
    static void SitIfSeat(Actor& actor, const ROOT_PathTarget* target);
    static bool HasSeat(const ROOT_PathTarget* target);
};

}  // namespace Root
