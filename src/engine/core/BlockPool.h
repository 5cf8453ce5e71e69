#pragma once
#include <cstddef>

namespace engine {

// Memory of objects and components. Blocks of each size (in steps of 16 bytes) are cut from
// large slabs, so the parts of objects made one after another sit side by side whatever the
// heap looks like, and freeing a scene of them is a push per block: no scattered chunks to
// walk or merge at load or unload. Each thread keeps its own free blocks; slabs are kept for
// the life of the process. Large sizes go to the global heap.
class BlockPool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
};

// A standard allocator over the pool, for the small buffers that belong to one object (its
// liveness token, its component list): they come from slabs beside the object's neighbours
// instead of the general heap.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    static_assert(alignof(T) <= 16, "pool blocks are 16-byte aligned");
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

}  // namespace engine
