#include "engine/delivery/PackDelivery.h"

#include <utility>

#include "engine/core/World.h"

namespace engine {

namespace {
struct CurrentDelivery {
    explicit CurrentDelivery(World&) {}
    std::shared_ptr<PackDelivery> delivery;
};
}  // namespace

std::shared_ptr<PackDelivery> PackDelivery::Current(World& world) { return world.Module<CurrentDelivery>().delivery; }

void PackDelivery::SetCurrent(World& world, std::shared_ptr<PackDelivery> delivery) {
    // The old service joins its workers here, not while the slot still names it.
    std::shared_ptr<PackDelivery> previous = std::exchange(world.Module<CurrentDelivery>().delivery, std::move(delivery));
    previous.reset();
}

}  // namespace engine
