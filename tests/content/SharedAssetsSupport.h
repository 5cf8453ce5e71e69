#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BundleTestSupport.h"
#include "core/CONSTANTS.h"
#include "engine/io/Sha256.h"
#include "support/BundleFileWriter.h"

namespace content_test {

struct ShippedAsset {
    std::string path, kind, bytes;
};

// Writes a shipped bundle (data/AndroidAssetBundles/<bundle>) of these assets and records its
// hash, as the bundle tool does for the sample.
inline void ShipBundle(BundleWorld& world, const std::string& bundle, const std::vector<ShippedAsset>& assets) {
    testsupport::BundleFileWriter writer;
    writer.name = bundle;
    for (const ShippedAsset& a : assets) writer.Add(a.path, a.kind, a.bytes);
    const auto file = world.data.Root() / Root::CONSTANTS::ASSET_BUNDLES_DIR / bundle;
    std::filesystem::create_directories(file.parent_path());
    writer.Write(file);
    world.settings["bundleHashes"][bundle] = {{"sha256", *engine::Sha256::HexOfFile(file)},
                                              {"sizeInBytes", std::filesystem::file_size(file)}};
}

// A picture of the sample's data, as bytes for an image asset.
inline std::string SamplePng() {
    std::ifstream in(std::filesystem::path(GAME_TEST_DATA_DIR) / "art/ui/star.png", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The uses the bundle manager counts for a bundle; 0 when it holds none.
inline int Uses(const Root::ROOT_AssetBundlesManager& manager, const std::string& bundle) {
    const auto* entry = manager.CachedRequest(bundle);
    return entry ? entry->UsageCount() : 0;
}

}  // namespace content_test
