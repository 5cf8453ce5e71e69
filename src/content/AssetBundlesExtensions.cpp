/*
 * Releases opened bundles, singly or by the list, and works out which asset to load from one. Both
 * unload methods pass through Release, which picks the registered bundle manager or the direct
 * path anew for each bundle. The lists belong to the callers and are changed in place, so the
 * entry that is released is also the entry that is removed.
 */
#include "content/AssetBundlesExtensions.h"

#include <algorithm>

#include "content/ROOT_AssetBundlesManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"

namespace Root {

namespace {

void Release(const AssetBundlesExtensions::BundlePtr& bundle) {
    if (ROOT_AssetBundlesManager* manager = Reach<ROOT_AssetBundlesManager>()) manager->UnloadAssetBundle(bundle);
    else ROOT_AssetBundlesManager::UnloadAssetBundleWithoutUsingCache(bundle);
}

}  // namespace

std::string AssetBundlesExtensions::AssetNameFor(const std::string& bundleName, const std::string& assetName,
                                                 const std::string& bundlePrefix) {
    // An explicit name wins and is returned with any prefix left in.
    if (!assetName.empty()) return assetName;
    std::string name = bundleName;
    // An empty prefix would match at the same place again and again without erasing anything, so
    // the loop below would never end.
    if (bundlePrefix.empty()) return name;
    // The search resumes where the erased text stood, so a match formed by the join stays: "aabb"
    // with "ab" gives "ab".
    for (size_t at = name.find(bundlePrefix); at != std::string::npos; at = name.find(bundlePrefix, at))
        name.erase(at, bundlePrefix.size());
    return name;
}

template <>
engine::ObjectTemplate AssetBundlesExtensions::GetAsset<engine::ObjectTemplate>(const BundlePtr& bundle,
                                                                                const std::string& assetName,
                                                                                const std::string& bundlePrefix) {
    if (!bundle) return {};
    return bundle->LoadTemplate(AssetNameFor(bundle->Name(), assetName, bundlePrefix));
}

AssetBundlesExtensions::BundlePtr AssetBundlesExtensions::GetBundleByName(const std::vector<BundlePtr>* assetBundleList,
                                                                          const std::string& bundleName) {
    if (!assetBundleList) {
        ROOT_DebugManager::LogError("Couldn't find AssetBundle " + bundleName + " in list");
        return nullptr;
    }
    for (const BundlePtr& bundle : *assetBundleList)
        if (bundle && bundle->Name() == bundleName) return bundle;
    return nullptr;
}

void AssetBundlesExtensions::UnloadBundleByName(std::vector<BundlePtr>& assetBundleList, const std::string& bundleName) {
    // This copy keeps the bundle alive through Release and the pointer search that follows.
    const BundlePtr bundle = GetBundleByName(&assetBundleList, bundleName);
    if (!bundle) {
        engine::Log::Info("Unloading " + bundleName + " AssetBundle by name fail.");
        return;
    }
    Release(bundle);
    assetBundleList.erase(std::find(assetBundleList.begin(), assetBundleList.end(), bundle));
}

void AssetBundlesExtensions::UnloadAssetBundlesFromList(std::vector<BundlePtr>& assetBundleList) {
    for (const BundlePtr& bundle : assetBundleList) {
        // A bundle listed twice is released once per entry.
        if (!bundle) continue;
        engine::Log::Info("Unloading AssetBundle: " + bundle->Name());
        Release(bundle);
    }
    assetBundleList.clear();
}

}  // namespace Root
