#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "engine/core/BlockPool.h"
#include "engine/core/Weak.h"

namespace engine {

class World;

// Base of everything a scene holds. Carries the liveness token that Weak<T> and owned
// event subscriptions test.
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
    bool IsAlive() const { return alive_; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    // A release store, not a fence: unloading marks every object of a scene, and a fenced
    // store per object keeps its cache misses from overlapping.
    void MarkDead() {
        alive_ = false;
        life_->alive.store(false, std::memory_order_release);
    }

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t instanceId_;
    // The token's flag, kept here too: walks over many objects ask this one and leave the
    // tokens, which live elsewhere, out of the cache.
    bool alive_ = true;
};

// True when the pointer is set and the object is not destroyed.
inline bool Alive(const Object* o) { return o && o->IsAlive(); }

}  // namespace engine
