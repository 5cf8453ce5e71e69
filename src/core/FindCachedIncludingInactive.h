#pragma once
#include <cstdint>

#include "engine/core/InactiveMisses.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"

#include "core/Services.h"

namespace Root {

// FindCachedOnce (core/FindCached.h) over inactive objects too: the mechanics' registries,
// whose managers may sit on objects that are switched off. A miss holds until a component of
// the kind joins the world, active or not (engine/core/InactiveMisses.h).
template <class T>
struct InactiveFindSlot {
    engine::Weak<T> found;
    uint64_t missWorld = 0, missTicket = 0;
};

template <class T>
T* FindCachedOnceIncludingInactive() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    InactiveFindSlot<T>& slot = Services::Of(*world).Get<InactiveFindSlot<T>>();
    if (T* kept = slot.found.Get()) return kept;
    if (slot.missWorld == world->Serial() && engine::InactiveMisses::Of(*world).Holds(slot.missTicket)) return nullptr;
    T* found = world->FindObjectOfType<T>(true);
    slot.found.Reset(found);
    slot.missWorld = found ? 0 : world->Serial();
    slot.missTicket = found ? 0 : engine::InactiveMisses::Of(*world).template Remember<T>();
    return found;
}

// The lookup of a manager that may sit on a switched-off object (the match-3 and merge
// managers): Lookup<X> : FoundIncludingInactive<X> beside its class.
template <class T>
struct FoundIncludingInactive {
    static T* Find() { return FindCachedOnceIncludingInactive<T>(); }
};

}  // namespace Root
