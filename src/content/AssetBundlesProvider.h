#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/AssetBundleData.h"
#include "content/DownloadVisualization.h"
#include "content/SavedAssetPaths.h"
#include "core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class BundleLoadRequest;
class SettingsStore;
}  // namespace engine

namespace Root {

class ROOT_AssetBundlesManager;
class AssetBundlesSettings;

// Stands between the bundle manager and the delivery service: downloads what a non-scene id
// needs, keeps the record of downloaded bundles, and hands out loads of downloaded bundles
// through the manager's cache.
class AssetBundlesProvider {
public:
    using LoadRequest = std::shared_ptr<engine::BundleLoadRequest>;
    static inline const std::string LOG_PREFIX = "AssetBundlesProviding";
    static inline const std::string DownloadedAssetBundlesPathsKey = "DownloadedAssetBundlesPathsKey";

    explicit AssetBundlesProvider(ROOT_AssetBundlesManager& manager);
    virtual ~AssetBundlesProvider();
    AssetBundlesProvider(const AssetBundlesProvider&) = delete;
    AssetBundlesProvider& operator=(const AssetBundlesProvider&) = delete;

    SavedAssetPaths downloadedAssetPaths;
    float targetDownloadProgress = 0;  // megabytes of the download in progress

    virtual std::string ProviderTypeName() const = 0;
    // Downloads the packs of one id; on success the refs (when given) receive the id's own
    // entry and its scene bundles' entries.
    virtual engine::Routine DownloadAssetBundlesForNonScene(std::string nonSceneId, Ref<AssetBundleData>* nonSceneBundlePathRef,
                                                            Ref<std::vector<AssetBundleData>>* scenesBundlesPathsRef,
                                                            DownloadVisualization downloadVisualization) = 0;
    // The load of a recorded bundle: from its file.
    virtual LoadRequest CreateAssetBundleRequest(const AssetBundleData& assetBundleData);

    // Loads of downloaded bundles, downloading first what is missing. A bundle the download
    // did not record gives no request (the scenes' list goes without it).
    engine::Routine GetBundleRequestForNonScene(std::string nonSceneId, Ref<LoadRequest>& bundleRequestRef);
    engine::Routine GetBundleRequestForScenes(std::vector<std::string> sceneNames, std::string nonSceneId,
                                              Ref<std::vector<LoadRequest>>& bundleRequestRef);

    LoadRequest LoadAssetBundle(const AssetBundleData& assetBundleData) { return CreateAssetBundleRequest(assetBundleData); }
    bool HasDownloadedAssetsForNonScene(const std::string& nonSceneId) const;
    bool HasDownloadedAssetBundle(const std::string& assetBundleName) const;
    void AddDownloadedAssetPath(const AssetBundleData& assetBundleData);
    // Writes the record in its stored form and saves the store.
    void StoreDownloadedAssetPaths();
    void HideDownloadVisualization(DownloadVisualization downloadVisualization);

    // "AssetBundlesProviding <type>: message", through the logging facade once the
    // configuration is ready, else to the console.
    void AssetBundlesLog(std::string_view message) const;
    void AssetBundlesLogWarning(std::string_view message) const;
    void AssetBundlesLogError(std::string_view message) const;

protected:
    // Reads the record from the manager's settings store; entries whose file is gone, fails
    // its recorded hash or lies outside the save and data folders are dropped. Concrete
    // providers call it when they are made (it logs under their type name).
    void ReadDownloadedAssetPaths();
    const AssetBundlesSettings* Settings() const;
    engine::SettingsStore& Store() const;
    // The file is what the settings record for the bundle (size and hash), inside the save
    // or data folder; else false with the reason.
    bool IsUsableRecordedFile(const AssetBundleData& entry, std::string& why) const;
    ROOT_AssetBundlesManager& manager_;
};

}  // namespace Root
