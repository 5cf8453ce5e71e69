/*
 * Downloads asset bundles as packs from a delivery service and makes them loadable in this run and
 * later ones. The constructor gives the service a catalogue built from the settings and reads the
 * record of earlier downloads. DownloadAssetBundlesForNonScene works out which packs are needed,
 * fetches them in one batch with retries, checks the files and stores their requests and paths.
 * Those two stores are what CreateAssetBundleRequest consults later: live request first, then the
 * path on disk. Progress is shown through IDownloadViews, and downloads run without it when it is
 * absent.
 */
#include "content/AndroidAssetBundlesProvider.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "content/AssetBundlesSettings.h"
#include "content/IDownloadViews.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "content/ROOT_DownloadManager.h"
#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/delivery/PackDelivery.h"

namespace Root {

namespace {

std::string Joined(const std::vector<std::string>& names, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) text += (i ? separator : "") + names[i];
    return text;
}

std::string Translated(const std::string& key) {
    const IDownloadViews* views = Reach<IDownloadViews>();
    return views ? views->Translate(key) : key;
}

// Erases the first match and leaves further copies. The list of needed tags has one entry per
// bundle, so with two bundles in pack "a" it holds "a" twice; if one of them already has a
// request, one "a" stays and the pack is still fetched.
void RemoveOne(std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) names.erase(it);
}

}  // namespace

AndroidAssetBundlesProvider::AndroidAssetBundlesProvider(ROOT_AssetBundlesManager& manager,
                                                         std::shared_ptr<engine::PackDelivery> delivery)
    : AssetBundlesProvider(manager), delivery_(std::move(delivery)) {
    // The service learns what each pack holds from the shipped settings, never from a server.
    if (delivery_ && Settings()) {
        engine::PackCatalogue catalogue;
        const auto add = [&catalogue, this](const AssetBundleSetting& s) {
            if (s.providerTag.empty()) return;
            // Without a recorded hash the bundle is left out of the catalogue, but the other
            // bundles of the same pack stay in.
            if (s.sha256.empty()) {
                AssetBundlesLogWarning("AssetBundle " + s.assetBundleName + " has no recorded hash; pack " + s.providerTag +
                                       " cannot deliver it.");
                return;
            }
            // Bundles with the same tag collect under one entry, so one pack can carry several.
            catalogue[s.providerTag].push_back({s.assetBundleName, static_cast<uint64_t>(s.sizeInBytes), s.sha256});
        };
        for (const auto& s : Settings()->nonSceneBundlesSettings) add(s);
        for (const auto& s : Settings()->sceneBundlesSettings) add(s);
        delivery_->SetCatalogue(std::move(catalogue));
    }
    // Runs even without a delivery service, so bundles from earlier runs can still be found.
    ReadDownloadedAssetPaths();
}

AndroidAssetBundlesProvider::~AndroidAssetBundlesProvider() = default;

// The request is copied into try_emplace and so is still intact for the move when the name was
// already taken. The newer request wins.
void AndroidAssetBundlesProvider::AddRequest(const std::string& name, PackRequestPtr request) {
    auto [it, added] = _assetPacksRequests.try_emplace(name, request);
    if (added) return;
    AssetBundlesLogWarning("A pack request for AssetBundle " + name + " was already kept; it is replaced.");
    it->second = std::move(request);
}

AndroidAssetBundlesProvider::LoadRequest AndroidAssetBundlesProvider::CreateAssetBundleRequest(
    const AssetBundleData& assetBundleData) {
    auto live = _assetPacksRequests.find(assetBundleData.name);
    // A live request goes before any path on disk; a null entry falls through to the paths.
    if (live != _assetPacksRequests.end() && live->second) return live->second->LoadBundleAsync(assetBundleData.name);
    // A bundle downloaded in an earlier run lies where the record says, not in the bundle folder.
    std::error_code ec;
    const AssetBundleData* recorded = downloadedAssetPaths.GetAssetBundleData(assetBundleData.name);
    // The recorded path replaces the given one only when the given file is absent, so a bundle
    // present at the given path wins over an earlier download.
    if (recorded && recorded->path != assetBundleData.path && !std::filesystem::exists(assetBundleData.path, ec))
        return AssetBundlesProvider::CreateAssetBundleRequest(AssetBundleData(*recorded));
    return AssetBundlesProvider::CreateAssetBundleRequest(assetBundleData);
}

// The caller must have made sure that delivery_ is set. The batch is requested before the views
// are looked up, so missing views affect the display alone.
AndroidAssetBundlesProvider::BatchPtr AndroidAssetBundlesProvider::PrepareDownloadAndVisualization(
    const std::vector<std::string>& odrTags, DownloadVisualization downloadVisualization, const std::string& nonSceneBundleId) {
    AssetBundlesLog("Preloading request async. Used tags: " + Joined(odrTags, ","));
    BatchPtr batch = delivery_->RetrieveBatch(odrTags);
    // Kept in a member because LoadAssetPackBatch turns its fraction into megabytes with it;
    // without settings it is 0.
    targetDownloadProgress = Settings() ? Settings()->GetDownloadSizeInMb(nonSceneBundleId) : 0;
    IDownloadViews* views = Reach<IDownloadViews>();
    if (!views) return batch;
    if (downloadVisualization == DownloadVisualization::LoadingDim) {
        views->SetLoadingDim(true, "");
    } else if (downloadVisualization == DownloadVisualization::DownloadPopup) {
        views->OpenDownloadPopup(0, true, views->Translate("ui_please_wait"), views->Translate("ui_downloading_assets_body"));
        views->SetDownloadPopupTargetProgress(targetDownloadProgress);
    }
    return batch;
}

// Polls the batch once per frame until it is done. A refusal ends it early and is reported through
// declined; pack errors are not reported here, the caller reads them from the batch's requests.
engine::Routine AndroidAssetBundlesProvider::LoadAssetPackBatch(BatchPtr batchRequest, DownloadVisualization downloadVisualization,
                                                                Ref<bool>* declined) {
    bool answered = false;
    const size_t count = batchRequest->Requests().size();
    float previousProgress = 0;
    const IAppRoot* app = Reach<IAppRoot>();
    const std::string dimText =
        app && app->AreMainSheetsLoaded() ? Translated("ui_downloading_assets_body") : "Downloading assets...";
    while (true) {
        if (batchRequest->IsDone()) co_return;
        if (!answered) {
            // A copy: the awaits below must not hold iterators into the batch.
            const std::vector<PackRequestPtr> requests = [&batchRequest] {
                std::vector<PackRequestPtr> list;
                for (const auto& [tag, request] : batchRequest->Requests()) list.push_back(request);
                return list;
            }();
            for (const PackRequestPtr& request : requests) {
                if (!request || request->Status() != engine::PackStatus::WaitingForWifi) continue;
                // No confirmation object counts as a refusal, as does an error or any answer other
                // than Accepted.
                const std::shared_ptr<engine::CellularConfirmation> confirmation = delivery_->ShowCellularDataConfirmation();
                if (!confirmation) {
                    if (declined) declined->Value = true;
                    co_return;
                }
                co_await engine::WaitUntil{[&confirmation] { return confirmation->IsDone(); }};
                if (confirmation->Error() != engine::PackError::NoError ||
                    confirmation->Result() != engine::CellularConfirmationResult::Accepted) {
                    if (declined) declined->Value = true;
                    co_return;
                }
                // Waits for the pack to leave WaitingForWifi before going on; answered then keeps
                // later frames from asking again.
                co_await engine::WaitUntil{[&request] { return request->Status() != engine::PackStatus::WaitingForWifi; }};
                answered = true;
            }
        }
        if (downloadVisualization != DownloadVisualization::None && count > 0) {
            // The average is unweighted, so a small pack counts as much as a large one. Two packs
            // at 1.0 and 0.5 give 0.75, which with a target of 40 MB shows as 30 of 40.
            float sum = 0;
            for (const auto& [tag, request] : batchRequest->Requests()) sum += request ? request->DownloadProgress() : 0.0f;
            const float progress = sum / static_cast<float>(count);
            if (progress != previousProgress) {
                IDownloadViews* views = Reach<IDownloadViews>();
                if (views && downloadVisualization == DownloadVisualization::LoadingDim) {
                    // Rounded to two decimals: a third of 10 MB shows as 3.33.
                    const double shown = std::round(static_cast<double>(progress) * targetDownloadProgress * 100.0) / 100.0;
                    views->SetLoadingDimMessage(dimText + " " + StringExtension::NumberText(shown) + " / " +
                                                StringExtension::NumberText(targetDownloadProgress) + "MB");
                } else if (views && downloadVisualization == DownloadVisualization::DownloadPopup) {
                    views->SetDownloadPopupProgress(progress, false);
                }
                previousProgress = progress;
            }
        }
        co_await engine::NextFrame{};
    }
}

// Leaves both output references untouched on every early exit. The id is taken by value since the
// coroutine may go on after the caller's string is gone; own and scenes are used after the waits
// too, so the settings entries must stay in place until the end.
engine::Routine AndroidAssetBundlesProvider::DownloadAssetBundlesForNonScene(
    std::string nonSceneId, Ref<AssetBundleData>* nonSceneBundlePathRef, Ref<std::vector<AssetBundleData>>* scenesBundlesPathsRef,
    DownloadVisualization downloadVisualization) {
    AssetBundlesLog("Trying to download AssetBundles for " + nonSceneId);
    const AssetBundlesSettings* settings = Settings();
    const NonSceneBundleSetting* own = settings ? settings->GetNonSceneBundle(nonSceneId) : nullptr;
    if (!own) {
        AssetBundlesLogError("Bundle settings with ID: " + nonSceneId + " not found in AssetBundlesSettings. Exiting download.");
        co_return;
    }
    const std::vector<const SceneBundleSetting*> scenes = settings->GetSceneBundlesForNonScene(nonSceneId);
    std::vector<std::string> needed{own->providerTag};
    for (const SceneBundleSetting* scene : scenes) needed.push_back(scene->providerTag);
    // Strikes the tags of bundles that already have a request in this run. The record of earlier
    // runs is not consulted, so a pack known just from there is still requested, which gives it a
    // live request.
    for (const auto& [bundleName, request] : _assetPacksRequests) {
        if (bundleName == own->assetBundleName) RemoveOne(needed, own->providerTag);
        for (const SceneBundleSetting* scene : scenes)
            if (scene->assetBundleName == bundleName) RemoveOne(needed, scene->providerTag);
    }
    if (needed.empty()) {
        AssetBundlesLogError("All packs for " + nonSceneId + " are marked as downloaded. Exiting download.");
        co_return;
    }
    AssetBundlesLog("Trying to download: " + Joined(needed, ", "));
    if (!delivery_) {
        AssetBundlesLogError("No delivery service to download " + nonSceneId + " from. Exiting download.");
        co_return;
    }

    BatchPtr batch;
    std::optional<engine::PackError> keptError;
    std::string keptDetail;  // the failed pack and the service's reason, for the log
    bool cancelled = false;
    float pause = firstRetryPauseSeconds;
    // An attempt asks again for all needed packs, not just the failed ones. The pause doubles:
    // with a first pause of 2 seconds and 3 attempts, the waits are 2 and 4 seconds.
    for (int attempt = 1;; ++attempt) {
        batch = PrepareDownloadAndVisualization(needed, downloadVisualization, nonSceneId);
        Ref<bool> declined{false};
        co_await LoadAssetPackBatch(batch, downloadVisualization, &declined);
        if (declined.Value) {
            cancelled = true;
            break;
        }
        bool repeat = false;
        // Cleared per attempt, so that a failure mended by a retry does not count as the outcome.
        keptError.reset();
        keptDetail.clear();
        for (const auto& [tag, request] : batch->Requests()) {
            const engine::PackError error = request ? request->Error() : engine::PackError::InternalError;
            if (error == engine::PackError::NoError) continue;
            keptError = error;
            keptDetail = request && !request->Detail().empty() ? "Pack " + tag + ": " + request->Detail() : "";
            // An error other than InternalError ends the scan, and no retry follows unless an
            // InternalError was met earlier in the same scan.
            if (error != engine::PackError::InternalError) break;
            AssetBundlesLogError("Need to download again request key - " + tag);
            repeat = true;
        }
        if (!repeat) break;
        // keptError is still set here, so giving up leads to the error branch below.
        if (attempt >= maxDownloadAttempts) {
            AssetBundlesLogError("Packs for " + nonSceneId + " still report InternalError after " + std::to_string(attempt) +
                                 " attempts; giving up.");
            break;
        }
        AssetBundlesLog("Redownloading...");
        co_await engine::WaitRealSeconds{pause};
        pause *= 2;
    }

    if (cancelled) {
        // Nothing is recorded: the packs were never fetched.
        batch->Cancel();
        AssetBundlesLogWarning("Download of " + nonSceneId + " cancelled: the download over cellular data was declined.");
        HideDownloadVisualization(downloadVisualization);
        co_return;
    }
    if (keptError) {
        const std::string errorName(engine::PackErrorName(*keptError));
        if (ROOT_DownloadManager* downloads = Reach<ROOT_DownloadManager>())
            downloads->HandleError(ErrorType::Download, nullptr, errorName, 30);
        AssetBundlesLogError("Error in AssetBundles request for " + nonSceneId + ": " + errorName);
        // The player sees the error's name; why it happened is for whoever reads the log.
        if (!keptDetail.empty()) AssetBundlesLogWarning(keptDetail);
        HideDownloadVisualization(downloadVisualization);
        co_return;
    }

    AssetBundlesLog("Tags " + Joined(needed, ", ") + " download success");
    // A bundle whose pack was already live keeps its live request and its recorded entry.
    const auto record = [this, &batch](const AssetBundleSetting& setting) -> std::optional<AssetBundleData> {
        const PackRequestPtr inBatch = batch->Request(setting.providerTag);
        if (!inBatch) {
            if (const AssetBundleData* kept = downloadedAssetPaths.GetAssetBundleData(setting.assetBundleName)) return *kept;
            AssetBundlesLogError("AssetBundle " + setting.assetBundleName + " has no request in the batch; not recorded.");
            return std::nullopt;
        }
        const std::optional<std::filesystem::path> location = inBatch->GetBundleLocation(setting.assetBundleName);
        if (!location) {
            AssetBundlesLogError("AssetBundle " + setting.assetBundleName + " is not in pack " + setting.providerTag +
                                 "; not recorded.");
            return std::nullopt;
        }
        const AssetBundleData data{setting.assetBundleName, location->string()};
        std::string why;
        // The checks come before both stores, so a refused file is neither offered to
        // CreateAssetBundleRequest nor added to the record.
        if (!IsUsableRecordedFile(data, why)) {
            AssetBundlesLogError("AssetBundle " + data.name + " is refused: " + why + ".");
            return std::nullopt;
        }
        AddRequest(setting.assetBundleName, inBatch);
        AddDownloadedAssetPath(data);
        return data;
    };
    const std::optional<AssetBundleData> ownEntry = record(*own);
    std::vector<AssetBundleData> sceneEntries;
    for (const SceneBundleSetting* scene : scenes)
        if (std::optional<AssetBundleData> entry = record(*scene)) sceneEntries.push_back(std::move(*entry));
    // Called once after all bundles were handled, so one save covers them, including when some
    // were refused.
    StoreDownloadedAssetPaths();
    // A refused main bundle leaves the caller's value as it was, while the scene list is replaced
    // even when it is shorter than scenes or empty; match its entries by name, not by position.
    if (nonSceneBundlePathRef && ownEntry) nonSceneBundlePathRef->Value = *ownEntry;
    if (scenesBundlesPathsRef) scenesBundlesPathsRef->Value = std::move(sceneEntries);
    HideDownloadVisualization(downloadVisualization);
}

}  // namespace Root
