#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetBundlesProvider.h"

namespace engine {
class PackDelivery;
class PackBatchRequest;
class PackRequest;
}  // namespace engine

namespace Root {

// The provider over the platform's delivery-pack service.
class AndroidAssetBundlesProvider : public AssetBundlesProvider {
public:
    using PackRequestPtr = std::shared_ptr<engine::PackRequest>;
    using BatchPtr = std::shared_ptr<engine::PackBatchRequest>;

    // Hands the delivery service the catalogue of the shipped settings before any use.
    AndroidAssetBundlesProvider(ROOT_AssetBundlesManager& manager, std::shared_ptr<engine::PackDelivery> delivery);
    ~AndroidAssetBundlesProvider() override;

    // A pack that keeps reporting InternalError is tried this many times in all, with a pause
    // of real time before each new attempt that doubles from the first.
    int maxDownloadAttempts = 5;
    float firstRetryPauseSeconds = 1.0f;

    std::string ProviderTypeName() const override { return "Android"; }
    engine::Routine DownloadAssetBundlesForNonScene(std::string nonSceneId, Ref<AssetBundleData>* nonSceneBundlePathRef,
                                                    Ref<std::vector<AssetBundleData>>* scenesBundlesPathsRef,
                                                    DownloadVisualization downloadVisualization) override;
    // From the live pack request of the bundle when there is one, else from the file.
    LoadRequest CreateAssetBundleRequest(const AssetBundleData& assetBundleData) override;

    // Keeps the pack request a bundle was downloaded through; an earlier one is replaced
    // with a warning.
    void AddRequest(const std::string& name, PackRequestPtr request);
    // Starts the batch of one attempt and shows the download.
    BatchPtr PrepareDownloadAndVisualization(const std::vector<std::string>& odrTags, DownloadVisualization downloadVisualization,
                                             const std::string& nonSceneBundleId);
    // Waits for the batch, asking before a download over cellular data and showing the
    // progress. `declined` (when given) turns true when the player declined or the
    // confirmation failed: the wait then ends early.
    engine::Routine LoadAssetPackBatch(BatchPtr batchRequest, DownloadVisualization downloadVisualization, Ref<bool>* declined);

    const std::map<std::string, PackRequestPtr>& AssetPacksRequests() const { return _assetPacksRequests; }

private:
    std::shared_ptr<engine::PackDelivery> delivery_;
    std::map<std::string, PackRequestPtr> _assetPacksRequests;  // by bundle name, live for the run
};

}  // namespace Root
