#include "engine/core/BlockPool.h"

#include <cstdint>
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

#if defined(__linux__) && !defined(ENGINE_POOL_POISON)
#include <sys/mman.h>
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

// Free blocks of one size, kept as an array of addresses rather than a list threaded through
// the blocks: taking one reads the array, which runs in order, and not the block, which has
// mostly left the cache; a list would make a scene's worth of allocations a chain of misses.
struct FreeStack {
    void** items;
    std::size_t size;
    std::size_t capacity;
};

// Trivially destructible: blocks may be freed while threads and statics end.
struct ThreadBlocks {
    FreeStack free[kClasses];
    char* cursor[kClasses];
    char* end[kClasses];
};
thread_local ThreadBlocks t_blocks{};

// Every slab and stack made, never given back: a block freed on another thread joins that
// thread's stack, so no slab is ever known to be unused. Reachable, so leak checks do not
// count them.
std::mutex& SlabsMutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}
std::vector<void*>& Slabs() {
    static std::vector<void*>* slabs = new std::vector<void*>;
    return *slabs;
}

void* NewChunk(std::size_t bytes) {
    void* chunk = ::operator new(bytes);
    std::lock_guard<std::mutex> lock(SlabsMutex());
    Slabs().push_back(chunk);
    return chunk;
}

// Slabs are cut from 2 MB arenas the kernel may back with huge pages: a scene of tens of
// thousands of objects spans tens of megabytes, and with 4 KB pages unloading it spent more
// time on address translation than on the objects. Under the address sanitizer the slabs
// stay on the heap, where its leak check can see what they point to.
#if defined(__linux__) && !defined(ENGINE_POOL_POISON)
constexpr std::size_t kArenaBytes = std::size_t{2} << 20;

char* NewArena() {
    // Twice the size, then the ends trimmed, so the arena starts on a 2 MB boundary.
    void* p = mmap(nullptr, 2 * kArenaBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = (start + kArenaBytes - 1) & ~(kArenaBytes - 1);
    if (aligned > start) munmap(p, aligned - start);
    const std::uintptr_t tail = aligned + kArenaBytes, end = start + 2 * kArenaBytes;
    if (end > tail) munmap(reinterpret_cast<void*>(tail), end - tail);
    madvise(reinterpret_cast<void*>(aligned), kArenaBytes, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(aligned);
}

char* NewSlab() {
    static char* arena = nullptr;
    static std::size_t used = kArenaBytes;
    std::lock_guard<std::mutex> lock(SlabsMutex());
    if (used + kSlabBytes > kArenaBytes) {
        char* fresh = NewArena();
        if (!fresh) throw std::bad_alloc();
        arena = fresh;
        used = 0;
    }
    char* slab = arena + used;
    used += kSlabBytes;
    return slab;
}
#else
char* NewSlab() { return static_cast<char*>(NewChunk(kSlabBytes)); }
#endif

// The old array is kept (see Slabs): stacks only grow, by doubling, so little is left behind.
void Grow(FreeStack& stack) {
    const std::size_t capacity = stack.capacity ? stack.capacity * 2 : 256;
    void** items = static_cast<void**>(NewChunk(capacity * sizeof(void*)));
    for (std::size_t i = 0; i < stack.size; ++i) items[i] = stack.items[i];
    stack.items = items;
    stack.capacity = capacity;
}

constexpr std::size_t kAhead = 4;

void PrefetchBlock(const void* block, std::size_t bytes) {
    const char* p = static_cast<const char*>(block);
    for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(p + at, 1);
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t c = size == 0 ? 0 : (size - 1) / kGrain;
    const std::size_t bytes = (c + 1) * kGrain;
    ThreadBlocks& t = t_blocks;
    FreeStack& stack = t.free[c];
    if (stack.size > 0) {
        void* b = stack.items[--stack.size];
        // Blocks taken one after another are written at once, and a scene's worth of them has
        // left the cache: the block taken a few allocations from now is fetched whole, ahead.
        if (stack.size >= kAhead) PrefetchBlock(stack.items[stack.size - kAhead], bytes);
        POOL_UNPOISON(b, bytes);
        return b;
    }
    if (t.cursor[c] == nullptr || static_cast<std::size_t>(t.end[c] - t.cursor[c]) < bytes) {
        char* slab = NewSlab();
        POOL_POISON(slab, kSlabBytes);
        t.cursor[c] = slab;
        t.end[c] = slab + kSlabBytes - kSlabBytes % bytes;
    }
    char* block = t.cursor[c];
    t.cursor[c] += bytes;
    if (static_cast<std::size_t>(t.end[c] - t.cursor[c]) >= kAhead * bytes) PrefetchBlock(t.cursor[c] + (kAhead - 1) * bytes, bytes);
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
    FreeStack& stack = t_blocks.free[c];
    if (stack.size == stack.capacity) Grow(stack);
    stack.items[stack.size++] = block;
    POOL_POISON(block, (c + 1) * kGrain);
}

}  // namespace engine
