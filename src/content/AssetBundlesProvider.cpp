/*
 * Keeps the record of downloaded bundles and turns ids and scene names into loads of them. Stored
 * entries are checked against the settings when they are read back, and the survivors fill
 * downloadedAssetPaths, which later lookups consult without checking the files again. The two
 * request routines start a download when the record lacks a bundle, look for the entry afterwards
 * and pass it to the manager to load. A concrete provider supplies the download and its type name.
 * Changes to the record stay in memory until StoreDownloadedAssetPaths runs.
 */
#include "content/AssetBundlesProvider.h"

#include <optional>

#include "content/AssetBundlesSettings.h"
#include "content/IDownloadViews.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Sha256.h"

namespace Root {

namespace {

// Lexically inside folder, after both are made absolute and their links resolved.
bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    // A path that cannot be resolved counts as outside, as the error code is checked after each
    // call.
    const std::filesystem::path f = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    const std::filesystem::path d = std::filesystem::weakly_canonical(folder, ec);
    if (ec || d.empty()) return false;
    auto fi = f.begin();
    // Compares whole path components, not characters: against the folder /data/save, the file
    // /data/save2/a is refused because save2 differs from save, while /data/save/a matches and has
    // "a" left over.
    for (auto di = d.begin(); di != d.end(); ++di, ++fi) {
        if (di->empty()) continue;  // a trailing separator
        if (fi == f.end() || *fi != *di) return false;
    }
    // The folder itself has no component left over, so it does not count as lying inside.
    return fi != f.end();
}

}  // namespace

AssetBundlesProvider::AssetBundlesProvider(ROOT_AssetBundlesManager& manager) : manager_(manager) {}

AssetBundlesProvider::~AssetBundlesProvider() = default;

const AssetBundlesSettings* AssetBundlesProvider::Settings() const { return manager_.Settings(); }

engine::SettingsStore& AssetBundlesProvider::Store() const { return engine::SettingsStore::Of(manager_.GetWorld()); }

// The checks run from cheap to costly, and the file is hashed only after its name, place and size
// have passed. The reason is written only on failure; ReadDownloadedAssetPaths relies on that to
// tell a refused entry from a duplicate.
bool AssetBundlesProvider::IsUsableRecordedFile(const AssetBundleData& entry, std::string& why) const {
    if (!ROOT_AssetBundlesManager::IsSafeBundleName(entry.name)) {
        why = "the name holds a path";
        return false;
    }
    const std::filesystem::path file(entry.path);
    const engine::Paths& paths = engine::Paths::Of(engine::World::Current());
    if (!file.is_absolute() || (!LiesInside(file, paths.SaveFolder()) && !LiesInside(file, paths.DataFolder()))) {
        why = "its file " + entry.path + " lies outside the save and data folders";
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        why = "its file " + entry.path + " is gone";
        return false;
    }
    const AssetBundlesSettings* settings = Settings();
    // Missing settings and a missing hash end alike: a file that cannot be checked is refused.
    const AssetBundlesSettings::BundleHash* recorded = settings ? settings->GetBundleHash(entry.name) : nullptr;
    if (!recorded) {
        why = "the settings record no hash to check it against";
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(file, ec);
    // A recorded size of zero or less is not compared, which leaves the decision to the hash; a
    // size that cannot be read still refuses the file.
    if (ec || (recorded->sizeInBytes > 0 && size != static_cast<uintmax_t>(recorded->sizeInBytes))) {
        why = "its file " + entry.path + " does not have the recorded size";
        return false;
    }
    const std::optional<std::string> digest = engine::Sha256::HexOfFile(file);
    // The digests are compared as text, so the recorded hash must use the same letter case as
    // HexOfFile returns.
    if (!digest || *digest != recorded->sha256) {
        why = "its file " + entry.path + " fails its recorded hash";
        return false;
    }
    return true;
}

void AssetBundlesProvider::ReadDownloadedAssetPaths() {
    std::string problem;
    const SavedAssetPaths stored = SavedAssetPaths::FromJson(Store().GetString(DownloadedAssetBundlesPathsKey, ""), problem);
    if (!problem.empty()) AssetBundlesLogWarning("The record of downloaded AssetBundles: " + problem);
    bool dropped = false;
    for (const AssetBundleData& entry : stored.paths) {
        std::string why;
        // The first usable entry of a name wins. A second usable one leaves the reason empty,
        // which is how it gets reported as a duplicate below.
        if (IsUsableRecordedFile(entry, why) && !downloadedAssetPaths.ContainsAssetBundle(entry.name)) {
            downloadedAssetPaths.AddPath(entry);
            continue;
        }
        if (why.empty()) why = "it is recorded twice";
        AssetBundlesLogWarning("Dropping " + entry.name + " from the record of downloaded AssetBundles: " + why + ".");
        dropped = true;
    }
    // Writes the record back only when an entry was dropped or the stored text had a problem, so
    // that the same warnings do not return on the next read.
    if (dropped || !problem.empty()) StoreDownloadedAssetPaths();
}

void AssetBundlesProvider::StoreDownloadedAssetPaths() {
    engine::SettingsStore& store = Store();
    store.SetString(DownloadedAssetBundlesPathsKey, downloadedAssetPaths.ToJson());
    store.SaveInBackground();
}

AssetBundlesProvider::LoadRequest AssetBundlesProvider::CreateAssetBundleRequest(const AssetBundleData& assetBundleData) {
    AssetBundlesLog("Trying to load " + assetBundleData.name + " from " + assetBundleData.path);
    return engine::AssetBundle::LoadFromFileAsync(assetBundleData.path);
}

// Each early exit leaves bundleRequestRef untouched, so a caller that passes it in empty can tell
// failure from success. The ref must outlive the routine, which may be suspended during the
// download; the id is taken by value for the same reason.
engine::Routine AssetBundlesProvider::GetBundleRequestForNonScene(std::string nonSceneId, Ref<LoadRequest>& bundleRequestRef) {
    if (!Settings()) {
        AssetBundlesLog("GetBundleRequestForNonScene - AssetBundleSetting not provided.");
        co_return;
    }
    AssetBundlesLog("GetBundleRequestForNonScene - nonSceneId - " + nonSceneId);
    if (!HasDownloadedAssetsForNonScene(nonSceneId)) {
        AssetBundlesLog("AssetBundle for " + nonSceneId +
                        " was not found, trying to download now, during GetBundleRequestForNonScene. This shouldn't happen, "
                        "it should have been downloaded earlier.");
        co_await DownloadAssetBundlesForNonScene(nonSceneId, nullptr, nullptr, DownloadVisualization::DownloadPopup);
    }
    const NonSceneBundleSetting* setting = Settings()->GetNonSceneBundle(nonSceneId);
    if (!setting) {
        AssetBundlesLogError("GetBundleRequestForNonScene - no bundle setting for " + nonSceneId + ".");
        co_return;
    }
    const std::string name = setting->assetBundleName;
    AssetBundlesLog("assetBundleName - " + name);
    // The download was given no refs to fill, so the record is what tells whether it delivered the
    // bundle.
    const AssetBundleData* recorded = downloadedAssetPaths.GetAssetBundleData(name);
    if (!recorded) {
        AssetBundlesLogError("AssetBundle " + name + " of " + nonSceneId + " is not downloaded; there is no request for it.");
        co_return;
    }
    const AssetBundleData entry = *recorded;
    AssetBundlesLog("episodeAssetBundlePath - " + entry.path);
    bundleRequestRef.Value = manager_.LoadAssetBundle(entry);
}

// Requests keep the order of sceneNames but leave no gaps: if the second of three scenes fails,
// the list holds two requests and index 1 belongs to the third scene. Callers cannot match the two
// lists by position.
engine::Routine AssetBundlesProvider::GetBundleRequestForScenes(std::vector<std::string> sceneNames, std::string nonSceneId,
                                                               Ref<std::vector<LoadRequest>>& bundleRequestRef) {
    std::vector<LoadRequest> requests;
    for (const std::string& scene : sceneNames) {
        const std::string name = CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + scene;
        if (!ROOT_AssetBundlesManager::IsSafeBundleName(name)) {
            AssetBundlesLogError("AssetBundle name \"" + name + "\" of scene " + scene + " is refused: it holds a path.");
            continue;
        }
        // Holds its own copy, from either the record or the download's result, so the load below
        // treats both alike.
        std::optional<AssetBundleData> entry;
        if (const AssetBundleData* recorded = downloadedAssetPaths.GetAssetBundleData(name)) entry = *recorded;
        if (!entry) {
            AssetBundlesLog("AssetBundle for scene " + scene +
                            " was not found, trying to download now, during GetBundleRequestForScenes.This shouldn't happen, "
                            "it should have been downloaded earlier. Was searching for downloaded file: " + name);
            Ref<std::vector<AssetBundleData>> downloaded;
            // Asks for everything under the id, not just this scene, and runs again for each later
            // scene that the record still lacks.
            co_await DownloadAssetBundlesForNonScene(nonSceneId, nullptr, &downloaded, DownloadVisualization::DownloadPopup);
            for (const AssetBundleData& d : downloaded.Value)
                if (d.name == name) {
                    entry = d;
                    break;
                }
        }
        if (!entry) {
            AssetBundlesLogError("AssetBundle " + name + " is not downloaded; the scene " + scene + " has no request.");
            continue;
        }
        if (LoadRequest request = manager_.LoadAssetBundle(*entry)) requests.push_back(std::move(request));
    }
    // Replaces the caller's list even when no scene gave a request, unlike the single-bundle
    // routine.
    bundleRequestRef.Value = std::move(requests);
}

// Looks at the record in memory, not at the files. An id without settings of either kind passes
// both loops and gives true, so a caller must still look up the setting, as
// GetBundleRequestForNonScene does.
bool AssetBundlesProvider::HasDownloadedAssetsForNonScene(const std::string& nonSceneId) const {
    const AssetBundlesSettings* settings = Settings();
    if (!settings) {
        AssetBundlesLog("HasDownloadedAssetsForNonScene - AssetBundleSetting not provided.");
        return false;
    }
    for (const NonSceneBundleSetting& s : settings->nonSceneBundlesSettings)
        if (s.id == nonSceneId && !downloadedAssetPaths.ContainsAssetBundle(s.assetBundleName)) return false;
    for (const SceneBundleSetting* s : settings->GetSceneBundlesForNonScene(nonSceneId))
        if (!downloadedAssetPaths.ContainsAssetBundle(s->assetBundleName)) return false;
    return true;
}

bool AssetBundlesProvider::HasDownloadedAssetBundle(const std::string& assetBundleName) const {
    return downloadedAssetPaths.ContainsAssetBundle(assetBundleName);
}

void AssetBundlesProvider::AddDownloadedAssetPath(const AssetBundleData& assetBundleData) {
    AssetBundlesLog("AddDownloadedAssetPath - path:" + assetBundleData.path + " asset:" + assetBundleData.name);
    // A path already on record ends the call, even when it was recorded under another name.
    if (downloadedAssetPaths.ContainsPath(assetBundleData.path)) return;
    AssetBundlesLog("Adding path for AssetBundle: " + assetBundleData.name);
    if (const std::string* previous = downloadedAssetPaths.GetPathForAssetBundle(assetBundleData.name)) {
        // The pointer leads into the record, so the path is copied before RemovePath takes away
        // the entry that holds it. A bundle recorded at /a/1 and added again at /a/2 ends with
        // /a/2 alone.
        const std::string path = *previous;
        downloadedAssetPaths.RemovePath(path);
    }
    downloadedAssetPaths.AddPath(assetBundleData);
}

// Closes only the view that belongs to the given mode; with another mode, or no registered views,
// it does nothing.
void AssetBundlesProvider::HideDownloadVisualization(DownloadVisualization downloadVisualization) {
    IDownloadViews* views = Reach<IDownloadViews>();
    if (!views) return;
    if (downloadVisualization == DownloadVisualization::LoadingDim) views->SetLoadingDim(false, "");
    else if (downloadVisualization == DownloadVisualization::DownloadPopup) views->CloseDownloadPopup();
}

// ProviderTypeName is pure virtual in this class, so none of the three log methods may be called
// from its own constructor or destructor.
void AssetBundlesProvider::AssetBundlesLog(std::string_view message) const {
    ROOT_DebugManager::NoConfigLog(message, LOG_PREFIX + " " + ProviderTypeName());
}

void AssetBundlesProvider::AssetBundlesLogWarning(std::string_view message) const {
    ROOT_DebugManager::NoConfigLogWarning(message, LOG_PREFIX + " " + ProviderTypeName());
}

void AssetBundlesProvider::AssetBundlesLogError(std::string_view message) const {
    ROOT_DebugManager::NoConfigLogError(message, LOG_PREFIX + " " + ProviderTypeName());
}

}  // namespace Root
