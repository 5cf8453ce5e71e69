#pragma once
#include <type_traits>

#include "engine/core/Component.h"

#include "core/FindCached.h"
#include "core/Services.h"

namespace Root {

// How the current world's T is found. A component is the first live one of the loaded
// scenes, kept in the world's slot with its miss (FindCachedOnce); a narrow interface is
// whoever provided it (Provide<I>). A type found another way says so next to its class, with
// a specialisation of Lookup that every user of the class therefore sees:
//   template <> struct Lookup<ILevelLauncher> : FoundInScenes<ILevelLauncher> {};
template <class T>
struct Lookup {
    static T* Find() {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return FindCachedOnce<T>();
        } else {
            static_assert(std::is_polymorphic_v<T>, "a plain object is a world's Service<T>(), not reached");
            return Provider<T>();
        }
    }
};

// An interface implemented by a component of the loaded scenes, found through its world's
// slot and kept cast.
template <class I>
struct FoundInScenes {
    static I* Find() { return FindInterfaceOnce<I>(); }
};

// A manager whose every new find runs its Init (found again after its scene reloaded, it is
// ready); its slot is apart from the plain find's.
template <class T>
struct FoundAndReady {
    static T* Find() { return FindCachedOnceAndInit<T>(); }
};

// The one way any folder reaches a service of the current world: null while there is none
// (a world-owned object that always exists answers by reference).
template <class T>
decltype(auto) Reach() {
    return Lookup<T>::Find();
}

}  // namespace Root
