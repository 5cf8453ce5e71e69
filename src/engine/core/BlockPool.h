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

}  // namespace engine
