#pragma once
#include "engine/core/MissedKinds.h"
#include "engine/core/World.h"

namespace engine {

// Kinds a cached lookup over inactive objects and disabled components too found none of. The
// world notes every component that joins it, active or not, so a mark holds until one of the
// kind exists at all: the registries of a mechanic that is not loaded ask for it every frame.
// A module, made by the first such miss; until then the world notes nothing.
struct InactiveMisses {
    explicit InactiveMisses(World&) {}
    static MissedKinds& Of(World& world) { return world.Module<InactiveMisses>().kinds; }

    MissedKinds kinds;
};

}  // namespace engine
