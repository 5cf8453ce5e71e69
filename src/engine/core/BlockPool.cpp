#include "engine/core/BlockPool.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_POISON 1
#endif
#endif

#ifdef ENGINE_POOL_POISON
#include <sanitizer/asan_interface.h>
// Free blocks stay poisoned, so the address sanitizer still reports use after free.
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kSlabBytes = std::size_t{64} << 10;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible: blocks may be freed while threads and statics end.
struct ThreadBlocks {
    FreeBlock* free[kClasses];
    char* cursor[kClasses];
    char* end[kClasses];
};
thread_local ThreadBlocks t_blocks{};

// Every slab made, never given back: a block freed on another thread joins that thread's
// list, so no slab is ever known to be unused. Reachable, so leak checks do not count them.
std::mutex& SlabsMutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}
std::vector<void*>& Slabs() {
    static std::vector<void*>* slabs = new std::vector<void*>;
    return *slabs;
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t c = size == 0 ? 0 : (size - 1) / kGrain;
    const std::size_t bytes = (c + 1) * kGrain;
    ThreadBlocks& t = t_blocks;
    if (FreeBlock* b = t.free[c]) {
        POOL_UNPOISON(b, bytes);
        t.free[c] = b->next;
        // The next block's link is read by the next allocation of this size: fetched now,
        // so reusing a scene's worth of freed blocks is not a chain of cache misses.
        if (t.free[c]) __builtin_prefetch(t.free[c]);
        return b;
    }
    if (t.cursor[c] == nullptr || static_cast<std::size_t>(t.end[c] - t.cursor[c]) < bytes) {
        char* slab = static_cast<char*>(::operator new(kSlabBytes));
        {
            std::lock_guard<std::mutex> lock(SlabsMutex());
            Slabs().push_back(slab);
        }
        POOL_POISON(slab, kSlabBytes);
        t.cursor[c] = slab;
        t.end[c] = slab + kSlabBytes - kSlabBytes % bytes;
    }
    char* block = t.cursor[c];
    t.cursor[c] += bytes;
    POOL_UNPOISON(block, bytes);
    return block;
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargest) {
        ::operator delete(block, size);
        return;
    }
    const std::size_t c = size == 0 ? 0 : (size - 1) / kGrain;
    ThreadBlocks& t = t_blocks;
    auto* b = static_cast<FreeBlock*>(block);
    b->next = t.free[c];
    t.free[c] = b;
    POOL_POISON(reinterpret_cast<char*>(b), (c + 1) * kGrain);
}

}  // namespace engine
