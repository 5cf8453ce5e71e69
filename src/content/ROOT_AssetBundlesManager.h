#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/AssetBundleData.h"
#include "content/AssetBundleRequestData.h"
#include "content/DownloadVisualization.h"
#include "core/InsertionOrderedMap.h"
#include "core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AssetBundle;
class BundleLoadRequest;
class PackDelivery;
}  // namespace engine

namespace Root {

class AssetBundlesProvider;
class AssetBundlesSettings;

// The one way the game opens and releases content bundles. With a provider (after Init)
// every load is cached by bundle name with a usage count: a bundle is opened once however
// many users ask, and is unloaded when the last of them releases it.
class ROOT_AssetBundlesManager : public engine::Component {
public:
    using LoadRequest = std::shared_ptr<engine::BundleLoadRequest>;
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;

    ROOT_AssetBundlesManager();
    ~ROOT_AssetBundlesManager() override;

    // Once: loads the settings, makes the delivery-pack provider over the world's delivery
    // service and subscribes the map trigger.
    void Init();
    // The same over a given delivery service (tests hand in a fake).
    void Init(std::shared_ptr<engine::PackDelivery> delivery);
    bool Initialized() const { return initialized_; }

    AssetBundlesProvider* Provider() const { return provider_.get(); }
    const AssetBundlesSettings* Settings() const { return settings_.get(); }
    bool AssetBundlesProvidingActive() const { return provider_ != nullptr; }
    bool AssetBundlesSettingsProvided() const { return settings_ != nullptr; }

    // A bundle name that may be joined to a folder: not empty, no path separator, no "..",
    // no NUL. Names made from configuration or sheet text are checked with it.
    static bool IsSafeBundleName(std::string_view bundleName);
    // <root>/AndroidAssetBundles/<name>, the persistent file winning over the streaming one
    // unless it fails its recorded hash; none for an unsafe name.
    std::optional<std::filesystem::path> BundlePath(const std::string& bundleName);

    // Starts or reuses the load of a bundle; none for a refused name or file.
    LoadRequest GetBundleRequestByName(const std::string& bundleName);
    // prefix + name, lower-cased, for each name; the existing requests go to the result and
    // to asyncOperations (made anew).
    std::vector<LoadRequest> GetBundleRequests(const std::vector<std::string>& assetNames, const std::string& bundlePrefix,
                                               std::vector<LoadRequest>& asyncOperations);
    // The same, handing out only the first operation (none when there is none).
    std::vector<LoadRequest> GetBundleRequests(const std::vector<std::string>& assetNames, const std::string& bundlePrefix,
                                               LoadRequest& asyncOperation);

    // Routines; each leaves the opened bundle, or none, in bundleRef. The two flags of
    // RequestAssetBundle change nothing: the path rule and the cache apply to every load.
    engine::Routine RequestAssetBundle(std::string bundleName, Ref<BundlePtr>& bundleRef, bool forceStreamingAssets = false,
                                       bool forceCache = false);
    engine::Routine GetBundleAsync(std::string bundleName, Ref<BundlePtr>& bundleRef);
    engine::Routine LoadBundle(std::string bundleName, Ref<BundlePtr>* bundleRef);

    // The cached load of one bundle: one more user of it.
    LoadRequest LoadAssetBundle(const AssetBundleData& assetBundleData);

    // Release of one use; the last use unloads the bundle with its objects.
    void UnloadAssetBundle(const BundlePtr& assetBundle);
    void UnloadAssetBundle(const std::string& bundleName);
    void UnloadAssetBundle(const LoadRequest& loadRequest);
    // Unloads with every object loaded from it, then frees what nothing references.
    static void UnloadAssetBundleWithoutUsingCache(const BundlePtr& assetBundle);

    // Opens the bundle of one scene before the scenes manager loads it; newSceneName may be
    // replaced by the scene's path inside the bundle.
    engine::Routine PrepareAssetsForScene(std::string sceneName, Ref<std::string>& newSceneName);

    // With a provider, its routines of the same names; without one they end at once. The
    // refs may be none.
    engine::Routine DownloadAssetBundlesForNonScene(std::string nonSceneId, Ref<AssetBundleData>* nonSceneBundlePathRef,
                                                    Ref<std::vector<AssetBundleData>>* scenesBundlesPathsRef,
                                                    DownloadVisualization downloadVisualization);
    engine::Routine GetBundleRequestForNonScene(std::string nonSceneId, Ref<LoadRequest>& bundleRequestRef);
    engine::Routine GetBundleRequestForScenes(std::vector<std::string> sceneNames, std::string nonSceneId,
                                              Ref<std::vector<LoadRequest>>& bundleRequestsRef);
    bool HasDownloadedAssetBundle(const std::string& assetBundleName) const;
    bool HasDownloadedAssetsForNonScene(const std::string& nonSceneId) const;

    // Through the provider's log; nothing without a provider.
    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

    // The map trigger: downloads the current episode's bundles when they are missing.
    void OnMapLoaded();
    // Unloads the bundles whose last use was released while they were still opening.
    void Update() override;

    // The cache entry of a bundle name; none when not cached.
    const AssetBundleRequestData* CachedRequest(const std::string& bundleName) const;
    size_t CachedCount() const { return _assetBundlesRequests.size(); }

private:
    // Lowers the use of the entry; the last use unloads and drops it (under its own key).
    void ReleaseEntry(InsertionOrderedMap<std::string, AssetBundleRequestData>::iterator entry);
    // Refuses a file that differs from its recorded hash, with a report.
    bool MatchesRecordedHash(const std::string& bundleName, const std::filesystem::path& file);

    InsertionOrderedMap<std::string, AssetBundleRequestData> _assetBundlesRequests;
    bool initialized_ = false;
    std::unique_ptr<AssetBundlesProvider> provider_;
    std::unique_ptr<AssetBundlesSettings> settings_;
    // Files already checked this run, by path, with the size and time they had then.
    struct CheckedFile {
        uintmax_t size = 0;
        std::filesystem::file_time_type time;
        bool matches = false;
    };
    std::map<std::string, CheckedFile> checkedFiles_;
    std::vector<LoadRequest> unloadWhenDone_;
};

}  // namespace Root
