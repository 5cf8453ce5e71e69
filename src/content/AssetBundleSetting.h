#pragma once
#include <cstdint>
#include <string>

namespace Root {

// The delivery mode of a bundle's pack; authored only, nothing at run time reads it.
enum class DeliveryMode { DoNotPackage = 0, InstallTime = 1, FastFollow = 2, OnDemand = 3 };

// What every authored bundle setting holds. sha256 and sizeInBytes describe the bundle file
// as it was built; a file that does not match them is refused.
struct AssetBundleSetting {
    std::string providerTag;  // the delivery pack that carries the bundle
    std::string assetBundleName;
    DeliveryMode deliveryMode = DeliveryMode::InstallTime;
    float sizeInMb = 0;  // shown to the player during downloads
    std::string sha256;
    int64_t sizeInBytes = 0;
};

}  // namespace Root
