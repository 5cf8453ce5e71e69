#pragma once
#include <array>
#include <string>

#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {
class Node;
class PathWalker;
class TimelineEvent;
}  // namespace Root

namespace TimeManagement {

class SpawnPoint;
class TM_LevelManager;
class TM_Timeline;

// What the set-up events share when they turn script actors into workers and customers.
class TM_SetupActors {
public:
    static constexpr const char* OPERATIVES_PARENT = "Operatives";
    static constexpr const char* SPAWN_POINT_PREFIX = "Spawn_";
    static constexpr const char* NO_TEMPLATE = "Actor prefab doesn't exist";

    // The running level's manager and gameplay timeline, as the mechanics framework knows
    // them; none outside a time-management level.
    static TM_LevelManager* Level();
    static TM_Timeline* Timeline();

    // The level launcher's spawned actor of that name; none when there is none.
    static engine::GameObject* SpawnedActor(const std::string& name);
    // The spawned actor, else an actor standing in the scene under that name (then listed as
    // spawned by the launcher), else one made from its template, named exactly after it and
    // listed as spawned by the event's timeline and by the launcher; none, reported, without one.
    static engine::GameObject* SpawnedOrNewActor(const std::string& name, const Root::TimelineEvent& event);
    static void MoveUnderOperatives(engine::GameObject& object);
    // The SpawnPoint on "Spawn_" + actor; none, reported, when either is missing.
    static SpawnPoint* FindSpawnPoint(const std::string& actor, const Root::TimelineEvent& event);
    // The node the object's story walker stands on (none off the graph); that walker goes, so
    // the worker or customer that replaces it is the object's only walker.
    static Root::Node* TakeOverWalker(engine::GameObject& object);
    // On the node, in path and in scene; off the graph for none.
    static void PlaceOnNode(Root::PathWalker& walker, Root::Node* node);

    // The first slot whose worker is gone or never came; -1 when all are taken.
    template <class T, size_t N>
    static int FirstEmptySlot(const std::array<engine::Weak<T>, N>& slots) {
        for (size_t i = 0; i < N; ++i)
            if (!slots[i].Get()) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace TimeManagement
