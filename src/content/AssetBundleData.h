#pragma once
#include <string>

namespace Root {

// One downloaded bundle: its name and the location of its file on the device.
struct AssetBundleData {
    std::string name;
    std::string path;
    bool operator==(const AssetBundleData&) const = default;
};

}  // namespace Root
