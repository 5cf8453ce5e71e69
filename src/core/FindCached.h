#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"

#include "core/Services.h"

namespace Root {

// What a cached find keeps: the object it found, or the world and mark of its last miss.
// A miss holds until a component of the kind becomes findable in that world, so a lookup
// that finds nothing does not search again at every change of the tree.
template <class T>
struct FindSlot {
    engine::Weak<T> found;
    uint64_t missWorld = 0, missTicket = 0;

    // True while the last search's miss still holds in world.
    bool MissedIn(engine::World& world) const { return missWorld == world.Serial() && world.Missed().Holds(missTicket); }
    // Keeps a find, or marks a miss of kind Kind (T itself, or the interface searched for).
    template <class Kind = T>
    void Keep(engine::World& world, T* object) {
        found.Reset(object);
        missWorld = object ? 0 : world.Serial();
        missTicket = object ? 0 : world.Missed().template Remember<Kind>();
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

// FindCached with a slot of its own, one per type and world: the registries' lookups.
template <class T>
T* FindCachedOnce() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    return FindCached(Services::Of(*world).Get<FindSlot<T>>());
}

// FindCachedOnce that runs Init on what it finds anew (a manager found again after its scene
// reloaded is ready); its slot is apart from FindCachedOnce's, so every new find is initialised.
template <class T>
struct InitSlot {
    FindSlot<T> slot;
};
template <class T>
T* FindCachedOnceAndInit() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    FindSlot<T>& slot = Services::Of(*world).Get<InitSlot<T>>().slot;
    if (T* kept = slot.found.Get()) return kept;
    T* found = FindCached(slot);
    if (found) found->Init();
    return found;
}

// The same for an interface T that a component implements (FindCached<T>(slot)): the slot
// holds the component.
template <class T>
T* FindCached(FindSlot<engine::Component>& slot) {
    if (engine::Component* kept = slot.found.Get()) return dynamic_cast<T*>(kept);
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || slot.MissedIn(*world)) return nullptr;
    T* found = world->FindObjectOfType<T>();
    slot.template Keep<T>(*world, dynamic_cast<engine::Component*>(found));
    return found;
}

// FindCached<T> for an interface, with a slot of its own per interface and world. The find is
// kept cast too: these are asked many times a frame, and a cross cast compares type names.
template <class T>
struct InterfaceSlot {
    FindSlot<engine::Component> slot;
    T* cast = nullptr;  // slot's find as T, while it lives
};
template <class T>
T* FindInterfaceOnce() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    InterfaceSlot<T>& kept = Services::Of(*world).Get<InterfaceSlot<T>>();
    if (kept.slot.found.Get()) return kept.cast;
    kept.cast = FindCached<T>(kept.slot);
    return kept.cast;
}

}  // namespace Root
