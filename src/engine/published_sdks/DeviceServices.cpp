/*
 * Answers device questions from state kept in memory and leaves a trail of them through
 * PublishingRecord. DeviceApps looks packages up in the set that SetInstalled fills, and Launch
 * goes through HasLaunchIntent first. StoreReview counts its calls, failed requests too, and
 * launching the flow does not check how the request went.
 */
#include "engine/published_sdks/DeviceServices.h"

#include "engine/core/World.h"
#include "engine/published_sdks/PublishedSdks.h"

namespace engine {

DeviceApps& DeviceApps::Of(World& world) { return world.Module<DeviceApps>(); }

void DeviceApps::SetInstalled(const std::string& packageId, bool installed) {
    if (installed) installed_.insert(packageId);
    else installed_.erase(packageId);
}

bool DeviceApps::HasLaunchIntent(const std::string& packageId) {
    const bool found = installed_.count(packageId) > 0;
    PublishingRecord::Of(world_).Record("device", "getLaunchIntentForPackage", {{"package", packageId}, {"found", found ? "true" : "false"}});
    return found;
}

bool DeviceApps::Launch(const std::string& packageId) {
    // The lookup records itself, so an installed package leaves two lines, the query and then
    // startActivity, and a missing one only the query.
    if (!HasLaunchIntent(packageId)) return false;
    PublishingRecord::Of(world_).Record("device", "startActivity", {{"package", packageId}, {"flags", "0x10000000"}});
    return true;
}

StoreReview& StoreReview::Of(World& world) { return world.Module<StoreReview>(); }

bool StoreReview::RequestReviewFlow() {
    ++requests_;
    const bool ok = !requestFails_;
    PublishingRecord::Of(world_).Record("review", "requestReviewFlow", {{"success", ok ? "true" : "false"}});
    return ok;
}

void StoreReview::LaunchReviewFlow() {
    ++launches_;
    PublishingRecord::Of(world_).Record("review", "launchReviewFlow");
}

}  // namespace engine
