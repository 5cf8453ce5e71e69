#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
class ObjectTemplate;
}  // namespace engine

namespace Root {

// Stateless operations on opened bundles and lists of them. Releases go through the
// registry's bundle manager (straight to the bundle when there is none).
class AssetBundlesExtensions {
public:
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;

    // The named asset of the bundle, or an empty one. An empty asset name means the bundle's
    // own name without every occurrence of bundlePrefix ("ab_theme_forest" with "ab_theme_"
    // loads "forest").
    template <class T>
    static T GetAsset(const BundlePtr& bundle, const std::string& assetName, const std::string& bundlePrefix);
    static std::string AssetNameFor(const std::string& bundleName, const std::string& assetName,
                                    const std::string& bundlePrefix);

    // The first bundle of the list with that name; none (and an error when there is no list).
    static BundlePtr GetBundleByName(const std::vector<BundlePtr>* assetBundleList, const std::string& bundleName);
    // Releases the named bundle and takes it off the list.
    static void UnloadBundleByName(std::vector<BundlePtr>& assetBundleList, const std::string& bundleName);
    // Releases every bundle of the list, skipping empty entries, then empties it.
    static void UnloadAssetBundlesFromList(std::vector<BundlePtr>& assetBundleList);
};

template <>
engine::ObjectTemplate AssetBundlesExtensions::GetAsset<engine::ObjectTemplate>(const BundlePtr& bundle,
                                                                                const std::string& assetName,
                                                                                const std::string& bundlePrefix);

}  // namespace Root
