#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/delivery/CellularDataPolicy.h"
#include "engine/delivery/PackBatchRequest.h"
#include "engine/delivery/PackCatalogue.h"

namespace engine {

class World;

// The platform's delivery-pack service: fetches named packs onto the device in batches.
// Called from the main thread; work happens on the service's own threads, and the requests
// it hands out are polled once per frame.
class PackDelivery {
public:
    virtual ~PackDelivery() = default;

    // What each pack holds, from the shipped game. Names that would leave the pack's folder
    // (see Paths::JoinInside), pack names that are not one plain folder name, and hashes that
    // are not 64 hex digits make that pack unavailable; the refusals are logged and returned.
    virtual std::vector<std::string> SetCatalogue(PackCatalogue catalogue) = 0;
    // Starts fetching the packs (duplicates once each, in first-seen order).
    virtual std::shared_ptr<PackBatchRequest> RetrieveBatch(const std::vector<std::string>& packNames) = 0;
    virtual std::shared_ptr<CellularConfirmation> ShowCellularDataConfirmation() = 0;

    // The world's service; null until the game sets one. Gone with the world (its workers
    // joined then), so a test's world never sees the last one's.
    static std::shared_ptr<PackDelivery> Current(World& world);
    static void SetCurrent(World& world, std::shared_ptr<PackDelivery> delivery);
};

}  // namespace engine
