#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"

namespace Root {

// The first live T of the loaded scenes, kept in slot until it is destroyed: later calls
// answer from the slot. Null when there is none.
template <class T>
T* FindCached(engine::Weak<T>& slot) {
    if (T* kept = slot.Get()) return kept;
    engine::World* world = engine::World::CurrentOrNull();
    T* found = world ? world->FindObjectOfType<T>() : nullptr;
    slot.Reset(found);
    return found;
}

// The same for an interface T that a component implements (FindCached<T>(slot)): the slot
// holds the component.
template <class T>
T* FindCached(engine::Weak<engine::Component>& slot) {
    if (engine::Component* kept = slot.Get()) return dynamic_cast<T*>(kept);
    engine::World* world = engine::World::CurrentOrNull();
    T* found = world ? world->FindObjectOfType<T>() : nullptr;
    slot.Reset(dynamic_cast<engine::Component*>(found));
    return found;
}

}  // namespace Root
