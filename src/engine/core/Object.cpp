#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextInstanceId{1};

// Liveness tokens come from the block pool too, so they sit with the objects and making or
// freeing a scene's worth costs no heap call each.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};
}

Object::Object() : life_(std::allocate_shared<LifeToken>(PoolAllocator<LifeToken>{})), instanceId_(g_nextInstanceId++) {}

Object::~Object() {
    alive_ = false;
    life_->alive.store(false, std::memory_order_release);
}

}  // namespace engine
