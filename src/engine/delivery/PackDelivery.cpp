#include "engine/delivery/PackDelivery.h"

#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::shared_ptr<PackDelivery> g_current;
}  // namespace

std::shared_ptr<PackDelivery> PackDelivery::Current() {
    std::lock_guard lock(g_mutex);
    return g_current;
}

void PackDelivery::SetCurrent(std::shared_ptr<PackDelivery> delivery) {
    std::shared_ptr<PackDelivery> previous;
    {
        std::lock_guard lock(g_mutex);
        previous = std::exchange(g_current, std::move(delivery));
    }
    // The old service joins its workers outside the lock.
    previous.reset();
}

}  // namespace engine
