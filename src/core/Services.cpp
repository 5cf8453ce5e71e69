/*
 * Numbers types from zero in first-use order, atomically across threads.
 */
#include "core/Services.h"

#include <atomic>

namespace Root {

std::size_t Services::NextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace Root
