#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "engine/core/BlockPool.h"
#include "engine/core/Weak.h"

namespace engine {

class World;

// Base of everything a scene holds. Carries the liveness that Weak<T> and owned event
// subscriptions test.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects and components come from the block pool; the deleting destructor passes the
    // size of the most derived type.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { BlockPool::Free(p, size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(p, size, align);
    }

    uint64_t InstanceId() const { return instanceId_; }
    bool IsAlive() const { return alive_.load(std::memory_order_relaxed); }
    // Made on first ask, from any thread: most objects are never held weakly, and a token
    // each was an allocation and a shared count per object made and freed.
    const std::shared_ptr<LifeToken>& Life() const;

protected:
    // A release store, not a fence: unloading marks every object of a scene, and a fenced
    // store per object keeps its cache misses from overlapping. A token made on another
    // thread while a pass of these runs may miss its mark: the pass asks TokensMadeSince
    // once at its end and marks again if so.
    void MarkDead() {
        alive_.store(false, std::memory_order_relaxed);
        if (OwnedToken* token = token_.load(std::memory_order_acquire)) token->alive.store(false, std::memory_order_release);
    }
    // Count of tokens made so far, taken before a pass of MarkDead; TokensMadeSince, after
    // it, tells whether one was made meanwhile.
    static uint64_t TokensMade();
    static bool TokensMadeSince(uint64_t count);

private:
    friend class World;  // runs the passes of MarkDead
    // The token holds the object's share of itself, so the object keeps one pointer and no
    // shared count.
    struct OwnedToken : LifeToken {
        std::shared_ptr<LifeToken> self;
    };
    // Set once, under a lock.
    mutable std::atomic<OwnedToken*> token_{nullptr};
    uint64_t instanceId_;
    // The token's flag, kept here too: walks over many objects ask this one and leave the
    // tokens, which live elsewhere, out of the cache.
    std::atomic<bool> alive_{true};
};

// True when the pointer is set and the object is not destroyed.
inline bool Alive(const Object* o) { return o && o->IsAlive(); }

}  // namespace engine
