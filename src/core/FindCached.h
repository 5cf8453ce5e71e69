#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"

namespace Root {

// What a cached find keeps: the object it found, or the world state in which it last found
// none (so a miss is not searched again until the world changes).
template <class T>
struct FindSlot {
    engine::Weak<T> found;
    uint64_t missWorld = 0, missGeneration = 0;

    // True when the last search missed in this very state of world.
    bool MissedIn(const engine::World& world) const {
        return missWorld == world.Serial() && missGeneration == world.Generation();
    }
    void Keep(engine::World& world, T* object) {
        found.Reset(object);
        missWorld = object ? 0 : world.Serial();
        missGeneration = object ? 0 : world.Generation();
    }
};

// The first live T of the loaded scenes, kept in slot until it is destroyed: later calls
// answer from the slot. Null when there is none.
template <class T>
T* FindCached(FindSlot<T>& slot) {
    if (T* kept = slot.found.Get()) return kept;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || slot.MissedIn(*world)) return nullptr;
    T* found = world->FindObjectOfType<T>();
    slot.Keep(*world, found);
    return found;
}

// FindCached with a slot of its own, one per type: the registries' lookups.
template <class T>
T* FindCachedOnce() {
    static FindSlot<T> slot;
    return FindCached(slot);
}

// The same for an interface T that a component implements (FindCached<T>(slot)): the slot
// holds the component.
template <class T>
T* FindCached(FindSlot<engine::Component>& slot) {
    if (engine::Component* kept = slot.found.Get()) return dynamic_cast<T*>(kept);
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || slot.MissedIn(*world)) return nullptr;
    T* found = world->FindObjectOfType<T>();
    slot.Keep(*world, dynamic_cast<engine::Component*>(found));
    return found;
}

}  // namespace Root
