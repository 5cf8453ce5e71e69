#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/World.h"

namespace Root {

// The game's per-world services: what the game keeps between frames lives here, made on first
// use (as T(engine::World&), or T()) and destroyed with its world, newest first. A world made
// by a test starts with all of them fresh. Reached in O(1) by a per-type index.
class Services {
public:
    explicit Services(engine::World& world) : world_(world) {}
    ~Services() {
        while (!made_.empty()) made_.pop_back();
    }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& Of(engine::World& world) { return world.Module<Services>(); }

    template <class T>
    T& Get() {
        const std::size_t index = IndexOf<T>();
        if (index >= byIndex_.size()) byIndex_.resize(index + 1, nullptr);
        if (!byIndex_[index]) {
            std::shared_ptr<T> made;
            if constexpr (std::is_constructible_v<T, engine::World&>)
                made = std::make_shared<T>(world_);
            else
                made = std::make_shared<T>();
            byIndex_[index] = made.get();
            made_.push_back(std::move(made));
        }
        return *static_cast<T*>(byIndex_[index]);
    }
    // Null until the world has made one.
    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < byIndex_.size() ? static_cast<T*>(byIndex_[index]) : nullptr;
    }

private:
    static std::size_t NextIndex();
    // A type's index is its identity, the same in every world.
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    engine::World& world_;
    std::vector<void*> byIndex_;
    std::vector<std::shared_ptr<void>> made_;
};

// The current world's T.
template <class T>
T& Service() {
    return Services::Of(engine::World::Current()).Get<T>();
}

// Where the implementation of a narrow interface stands in a world: put there by whoever
// implements it, found through the world, gone with it.
template <class I>
struct Provided {
    I* current = nullptr;
};

// The current world's implementation of I; null without a world or before one is provided.
template <class I>
I* Provider() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    const Provided<I>* slot = Services::Of(*world).Find<Provided<I>>();
    return slot ? slot->current : nullptr;
}

// Makes impl the current world's I (null withdraws it). Without a world there is nothing to
// provide to.
template <class I>
void Provide(I* impl) {
    if (engine::World* world = engine::World::CurrentOrNull()) Services::Of(*world).Get<Provided<I>>().current = impl;
}

// Withdraws impl if it is still the current world's I (an implementation going away).
template <class I>
void Withdraw(I* impl) {
    if (Provider<I>() == impl) Provide<I>(nullptr);
}

}  // namespace Root
