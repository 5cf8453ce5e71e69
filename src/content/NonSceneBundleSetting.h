#pragma once
#include <string>
#include <vector>

#include "content/AssetBundleSetting.h"

namespace Root {

// A bundle that is not a scene: an episode bundle or one of the base bundles.
struct NonSceneBundleSetting : AssetBundleSetting {
    std::string id;                       // episode id or base id
    std::vector<std::string> assetNames;  // file paths of the assets inside the bundle
};

}  // namespace Root
