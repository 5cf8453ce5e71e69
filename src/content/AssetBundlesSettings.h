#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/NonSceneBundleSetting.h"
#include "content/SceneBundleSetting.h"

namespace Root {

// The authored table of the bundles delivered in packs, and the recorded hash of every
// committed bundle. Packaged as resources/Settings/AssetBundlesSettings.json.
class AssetBundlesSettings {
public:
    static inline const std::string DefaultAssetsAbName = "ab_default_assets";
    static inline const std::string DefaultThemeAbName = "ab_theme_assets";

    // The file as the bundle tool wrote it.
    struct BundleHash {
        std::string sha256;
        int64_t sizeInBytes = 0;
    };

    std::vector<NonSceneBundleSetting> nonSceneBundlesSettings;
    std::vector<SceneBundleSetting> sceneBundlesSettings;
    std::map<std::string, BundleHash> bundleHashes;  // by bundle name

    // From the packaged resources; none, after reporting why, when the file is missing or
    // does not read as settings.
    static std::unique_ptr<AssetBundlesSettings> Load();
    // None, with the reason in `problem`, for a document that is not settings.
    static std::unique_ptr<AssetBundlesSettings> FromJson(const nlohmann::json& doc, std::string& problem);

    // Ids and names compare exactly; the first match wins.
    const NonSceneBundleSetting* GetNonSceneBundle(const std::string& nonSceneId) const;
    const SceneBundleSetting* GetSceneBundle(const std::string& sceneNameWithExtension) const;
    std::vector<const SceneBundleSetting*> GetSceneBundlesForNonScene(const std::string& nonSceneId) const;
    bool HasAnyBundleForNonScene(const std::string& nonSceneId) const;
    // The id's own bundle plus every scene bundle its download brings; 0 for an id without a
    // non-scene setting.
    float GetDownloadSizeInMb(const std::string& nonSceneId) const;

    // The recorded file of a bundle: bundleHashes first, then the bundle's own setting;
    // none when nothing records it.
    const BundleHash* GetBundleHash(const std::string& bundleName) const;

private:
    std::map<std::string, BundleHash> fromSettings_;  // hashes named by the settings' rows
};

}  // namespace Root
