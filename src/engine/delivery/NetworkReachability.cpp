/*
 * Keeps one reachability object for each world, and Current creates a manual one when the slot is
 * empty, so it does not return null.
 */
#include "engine/delivery/NetworkReachability.h"

#include "engine/core/World.h"

namespace engine {

namespace {
struct CurrentReachability {
    explicit CurrentReachability(World&) {}
    std::shared_ptr<NetworkReachability> reachability;
};
}  // namespace

std::shared_ptr<NetworkReachability> NetworkReachability::Current(World& world) {
    std::shared_ptr<NetworkReachability>& slot = world.Module<CurrentReachability>().reachability;
    // Stored as well as returned, so later callers share it.
    if (!slot) slot = std::make_shared<ManualNetworkReachability>();
    return slot;
}

void NetworkReachability::SetCurrent(World& world, std::shared_ptr<NetworkReachability> reachability) {
    world.Module<CurrentReachability>().reachability = std::move(reachability);
}

}  // namespace engine
