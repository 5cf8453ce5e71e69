#pragma once
#include <cstdint>

#include "engine/core/Weak.h"
#include "engine/core/World.h"

#include "core/Services.h"

namespace Root {

// FindCachedOnce (core/FindCached.h) over inactive objects too: the mechanics' registries,
// whose managers may sit on objects that are switched off. The world notes nothing when a
// component is added to an inactive object, so a miss here holds only until the tree changes.
template <class T>
struct InactiveFindSlot {
    engine::Weak<T> found;
    bool missed = false;
    uint64_t missGeneration = 0;
};

template <class T>
T* FindCachedOnceIncludingInactive() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    InactiveFindSlot<T>& slot = Services::Of(*world).Get<InactiveFindSlot<T>>();
    if (T* kept = slot.found.Get()) return kept;
    if (slot.missed && slot.missGeneration == world->Generation()) return nullptr;
    T* found = world->FindObjectOfType<T>(true);
    slot.found.Reset(found);
    slot.missed = found == nullptr;
    slot.missGeneration = world->Generation();
    return found;
}

}  // namespace Root
