#pragma once
#include "core/FindCached.h"
#include "core/Reach.h"

namespace Root {

// The plain find of a type whose own lookup does more, for a caller inside that type's own
// work: Reach<WithoutInit<ROOT_BriefingManager>>() is the briefing manager, not initialised
// again when it is found anew.
template <class T>
struct WithoutInit {};
template <class T>
struct Lookup<WithoutInit<T>> {
    static T* Find() { return FindCachedOnce<T>(); }
};

}  // namespace Root
