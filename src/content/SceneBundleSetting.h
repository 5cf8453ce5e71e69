#pragma once
#include <string>
#include <vector>

#include "content/AssetBundleSetting.h"

namespace Root {

// A bundle holding one scene, brought along by the downloads of the ids it names.
struct SceneBundleSetting : AssetBundleSetting {
    std::string sceneNameWithExtension;
    std::vector<std::string> nonSceneBundlesIds;
};

}  // namespace Root
