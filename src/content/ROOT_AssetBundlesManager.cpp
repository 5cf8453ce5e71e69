/*
 * Opens asset bundles by name, shares them through a counted cache and closes them when their last
 * user lets go. A request by name goes through BundlePath, which picks the file and checks its
 * hash, and then through LoadAssetBundle, which reuses or creates the cache entry. The
 * UnloadAssetBundle overloads find the entry again and pass it to ReleaseEntry; bundles still
 * opening at that moment wait in a list that Update works off. Init creates the provider, and
 * until then requests by name bypass the cache and the download calls do nothing.
 */
#include "content/ROOT_AssetBundlesManager.h"

#include <algorithm>

#include "content/AndroidAssetBundlesProvider.h"
#include "content/AssetBundlesSettings.h"
#include "content/IContentHost.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/delivery/PackDelivery.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/io/Sha256.h"

namespace Root {

namespace {

// A null request and one still loading do not count as failed; only a finished request without a
// bundle does.
bool LoadFailed(const ROOT_AssetBundlesManager::LoadRequest& request) {
    return request && request->IsDone() && !request->assetBundle;
}

}  // namespace

ROOT_AssetBundlesManager::ROOT_AssetBundlesManager() = default;
ROOT_AssetBundlesManager::~ROOT_AssetBundlesManager() {
    // The bundles the cache opened go with it: bundles are open process-wide, one per name, so a
    // later world of this process (a restart, the next test) would find them open already.
    for (auto& [name, entry] : _assetBundlesRequests) {
        const LoadRequest& request = entry.Request();
        // IsLoaded leaves out bundles that were already closed by other means while their entry
        // stayed in the cache.
        if (request && request->IsDone() && request->assetBundle && request->assetBundle->IsLoaded())
            request->assetBundle->Unload(true);
    }
}

void ROOT_AssetBundlesManager::Init() { Init(engine::PackDelivery::Current(GetWorld())); }

void ROOT_AssetBundlesManager::Init(std::shared_ptr<engine::PackDelivery> delivery) {
    // Later calls are ignored, even with another delivery, so the map handler is subscribed only
    // once and the provider, once made, is not replaced.
    if (initialized_) return;
    initialized_ = true;
    settings_ = AssetBundlesSettings::Load();
    provider_ = std::make_unique<AndroidAssetBundlesProvider>(*this, std::move(delivery));
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->MapLoaded.Add(this, [this] { OnMapLoaded(); });
}

// The name is appended to a folder, so it has to be a single plain file name. Two dots in a row
// are refused anywhere, so "a..b" fails while "base.ab" passes.
bool ROOT_AssetBundlesManager::IsSafeBundleName(std::string_view bundleName) {
    if (bundleName.empty() || bundleName == ".") return false;
    // The length 4 is spelled out because the set ends in a NUL character, which a plain literal
    // would cut off.
    if (bundleName.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos) return false;
    return bundleName.find("..") == std::string_view::npos;
}

// Hashing a whole file is slow, so the verdict is remembered per path and reused while the file's
// size and write time stay the same. A bundle without a recorded hash is accepted.
bool ROOT_AssetBundlesManager::MatchesRecordedHash(const std::string& bundleName, const std::filesystem::path& file) {
    const AssetBundlesSettings::BundleHash* recorded = settings_ ? settings_->GetBundleHash(bundleName) : nullptr;
    if (!recorded) return true;  // nothing recorded to compare with
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return true;  // not there: the load reports it
    const auto time = std::filesystem::last_write_time(file, ec);
    auto& checked = checkedFiles_[file.string()];
    // Size 0 always forces a new check, so an entry without a real result is not mistaken for a
    // verdict.
    if (checked.size != size || checked.time != time || checked.size == 0) {
        checked.size = size;
        checked.time = time;
        // The cheap test comes first: with 1000 bytes recorded and 900 on disk the file is refused
        // without being hashed. A recorded size of 0 or less is not compared.
        const bool sizeMatches = recorded->sizeInBytes <= 0 || static_cast<uintmax_t>(recorded->sizeInBytes) == size;
        const std::optional<std::string> digest = sizeMatches ? engine::Sha256::HexOfFile(file) : std::nullopt;
        // A file that cannot be hashed gives no digest and counts as a mismatch.
        checked.matches = sizeMatches && digest && *digest == recorded->sha256;
    }
    if (!checked.matches)
        ROOT_DebugManager::PromptError("AssetBundle " + bundleName + " at " + file.string() +
                                       " differs from its recorded hash and is refused.");
    return checked.matches;
}

// Prefers the copy in the save folder, unless streaming assets are forced, and falls back to the
// one in the data folder. Gives nothing for a refused name or when the fallback fails its hash.
std::optional<std::filesystem::path> ROOT_AssetBundlesManager::BundlePath(const std::string& bundleName) {
    if (!IsSafeBundleName(bundleName)) {
        ROOT_DebugManager::PromptError("AssetBundle name \"" + bundleName + "\" is refused: it holds a path.");
        return std::nullopt;
    }
    const std::filesystem::path streaming = engine::Paths::Of(engine::World::Current()).DataFolder() / CONSTANTS::ASSET_BUNDLES_DIR / bundleName;
    std::error_code ec;
    if (!CONSTANTS::IF_FORCE_STREAMING_ASSETS) {
        const std::filesystem::path persistent = engine::Paths::Of(engine::World::Current()).SaveFolder() / CONSTANTS::ASSET_BUNDLES_DIR / bundleName;
        // A persistent file that fails its hash never stands in for the shipped one.
        if (std::filesystem::is_regular_file(persistent, ec) && MatchesRecordedHash(bundleName, persistent)) return persistent;
    }
    if (std::filesystem::is_regular_file(streaming, ec) && !MatchesRecordedHash(bundleName, streaming)) return std::nullopt;
    // Also returned when no file is there, so the failure shows up in the load request rather than
    // here.
    return streaming;
}

ROOT_AssetBundlesManager::LoadRequest ROOT_AssetBundlesManager::GetBundleRequestByName(const std::string& bundleName) {
    const std::optional<std::filesystem::path> path = BundlePath(bundleName);
    if (!path) return nullptr;
    // Without a provider nothing is cached or counted.
    if (!provider_) return engine::AssetBundle::LoadFromFileAsync(*path);
    return LoadAssetBundle(AssetBundleData{bundleName, path->string()});
}

std::vector<ROOT_AssetBundlesManager::LoadRequest> ROOT_AssetBundlesManager::GetBundleRequests(
    const std::vector<std::string>& assetNames, const std::string& bundlePrefix, std::vector<LoadRequest>& asyncOperations) {
    asyncOperations.clear();
    std::vector<LoadRequest> requests;
    for (const std::string& name : assetNames) {
        // Prefix and name are lowered together: "Ep_" and "One" ask for "ep_one".
        LoadRequest request = GetBundleRequestByName(StringExtension::ToLowerInvariant(bundlePrefix + name));
        // Refused names are left out, so the result can be shorter than assetNames and its
        // positions need not line up with the names.
        if (!request) continue;
        requests.push_back(request);
        asyncOperations.push_back(std::move(request));
    }
    return requests;
}

std::vector<ROOT_AssetBundlesManager::LoadRequest> ROOT_AssetBundlesManager::GetBundleRequests(
    const std::vector<std::string>& assetNames, const std::string& bundlePrefix, LoadRequest& asyncOperation) {
    std::vector<LoadRequest> operations;
    std::vector<LoadRequest> requests = GetBundleRequests(assetNames, bundlePrefix, operations);
    // Only the first request is handed out here; the others may still be loading once it is done.
    asyncOperation = operations.empty() ? nullptr : operations.front();
    return requests;
}

engine::Routine ROOT_AssetBundlesManager::RequestAssetBundle(std::string bundleName, Ref<BundlePtr>& bundleRef, bool, bool) {
    co_await GetBundleAsync(std::move(bundleName), bundleRef);
}

engine::Routine ROOT_AssetBundlesManager::GetBundleAsync(std::string bundleName, Ref<BundlePtr>& bundleRef) {
    co_await LoadBundle(std::move(bundleName), &bundleRef);
}

// The name is taken by value because the routine outlives the call's arguments. The target of
// bundleRef is written after the wait, so the caller must keep it alive until then; null means no
// result is wanted.
engine::Routine ROOT_AssetBundlesManager::LoadBundle(std::string bundleName, Ref<BundlePtr>* bundleRef) {
    ROOT_DebugManager::Log("Loading AssetBundle: " + bundleName);
    LoadRequest request = GetBundleRequestByName(bundleName);
    if (request) co_await engine::WaitUntil{[&request] { return request->IsDone(); }};
    BundlePtr bundle = request ? request->assetBundle : nullptr;
    if (LoadFailed(request)) {
        // Dropped under the name it was asked by, so that a later request opens the file again.
        auto entry = _assetBundlesRequests.find(bundleName);
        if (entry != _assetBundlesRequests.end() && entry->second.Request() == request) {
            LogWarning("Loading AssetBundle " + bundleName + " failed (" + request->error + "); removed from cache.");
            _assetBundlesRequests.erase(entry);
        }
    }
    // Null is written after a refusal or a failed load, so the caller has to test the bundle.
    if (bundleRef) bundleRef->Value = bundle;
}

// Each call that returns a request adds one use, which one UnloadAssetBundle call takes back. Two
// loads of the same name share one request with count 2; the first unload leaves 1, and the second
// removes the entry.
ROOT_AssetBundlesManager::LoadRequest ROOT_AssetBundlesManager::LoadAssetBundle(const AssetBundleData& assetBundleData) {
    const std::string& name = assetBundleData.name;
    auto entry = _assetBundlesRequests.find(name);
    // A failed entry goes together with its count, so the new load starts again from its first
    // use.
    if (entry != _assetBundlesRequests.end() && LoadFailed(entry->second.Request())) {
        LogWarning("Cached load of " + name + " had failed; loading it again.");
        _assetBundlesRequests.erase(entry);
        entry = _assetBundlesRequests.end();
    }
    if (entry != _assetBundlesRequests.end()) {
        Log("Providing " + name + " from cache.");
    } else {
        Log("Adding " + name + " to cache.");
        LoadRequest request = provider_ ? provider_->LoadAssetBundle(assetBundleData)
                                        : engine::AssetBundle::LoadFromFileAsync(assetBundleData.path);
        // A null request is not stored, so the next call tries again.
        if (!request) return nullptr;
        entry = _assetBundlesRequests.try_emplace(name, std::move(request)).first;
    }
    entry->second.IncUsage();
    return entry->second.Request();
}

void ROOT_AssetBundlesManager::UnloadAssetBundle(const BundlePtr& assetBundle) {
    if (!assetBundle) {
        LogWarning("Tried to unload null AssetBundle.");
        return;
    }
    for (auto it = _assetBundlesRequests.begin(); it != _assetBundlesRequests.end(); ++it) {
        const LoadRequest& request = it->second.Request();
        if (request && request->assetBundle == assetBundle) {
            // ReleaseEntry may erase the entry, which makes the iterator invalid, so the loop must
            // end here.
            ReleaseEntry(it);
            return;
        }
    }
    LogWarning("AssetBundle: " + assetBundle->Name() +
               " was not found in cached AssetBundles. This AssetBundle will still be unloaded.");
    UnloadAssetBundleWithoutUsingCache(assetBundle);
}

// Comparing requests also finds entries that are still loading or have failed, which have no
// bundle to be found by.
void ROOT_AssetBundlesManager::UnloadAssetBundle(const LoadRequest& loadRequest) {
    if (!loadRequest) {
        LogWarning("Tried to unload null AssetBundleCreateRequest.");
        return;
    }
    for (auto it = _assetBundlesRequests.begin(); it != _assetBundlesRequests.end(); ++it) {
        if (it->second.Request() == loadRequest) {
            ReleaseEntry(it);
            return;
        }
    }
    const BundlePtr bundle = loadRequest->assetBundle;
    LogWarning("AssetBundle from request: " + (bundle ? bundle->Name() : std::string()) +
               " was not found in cached AssetBundles. This AssetBundle will still be unloaded.");
    UnloadAssetBundleWithoutUsingCache(bundle);
}

void ROOT_AssetBundlesManager::UnloadAssetBundle(const std::string& bundleName) {
    auto it = _assetBundlesRequests.find(bundleName);
    if (it == _assetBundlesRequests.end()) {
        LogError("AssetBundle name: " + bundleName + " was not found in cached AssetBundles.");
        return;
    }
    ReleaseEntry(it);
}

// Gives back one use and closes the bundle when none is left. The iterator must not be used by the
// caller afterwards.
void ROOT_AssetBundlesManager::ReleaseEntry(InsertionOrderedMap<std::string, AssetBundleRequestData>::iterator entry) {
    entry->second.DecUsage();
    if (entry->second.UsageCount() > 0) return;
    // A copy, not a reference: the erase below destroys the entry, while the request is still
    // needed.
    const LoadRequest request = entry->second.Request();
    // Under its own key: a bundle whose load failed, or whose file names itself otherwise,
    // leaves no entry behind.
    _assetBundlesRequests.erase(entry);
    if (request && !request->IsDone()) {
        unloadWhenDone_.push_back(request);  // still opening: unloaded once it is open
        return;
    }
    UnloadAssetBundleWithoutUsingCache(request ? request->assetBundle : nullptr);
}

// Closes the bundles that were released while still opening. A load that failed has a null bundle
// and is simply dropped from the list.
void ROOT_AssetBundlesManager::Update() {
    for (auto it = unloadWhenDone_.begin(); it != unloadWhenDone_.end();) {
        if (!(*it)->IsDone()) {
            ++it;
            continue;
        }
        UnloadAssetBundleWithoutUsingCache((*it)->assetBundle);
        // erase already yields the next element, so the iterator is advanced only for requests
        // that stay.
        it = unloadWhenDone_.erase(it);
    }
}

void ROOT_AssetBundlesManager::UnloadAssetBundleWithoutUsingCache(const BundlePtr& assetBundle) {
    // Lets callers pass on the bundle of a failed load without testing it first.
    if (!assetBundle) return;
    assetBundle->Unload(true);
    engine::AssetBundle::UnloadUnusedAssets();
}

// With a provider this only waits for the scene's bundles and leaves newSceneName as it was.
// Without one it opens the scene's own bundle and writes the first scene path found in it; if
// there is no bundle or no path, newSceneName also stays unchanged.
engine::Routine ROOT_AssetBundlesManager::PrepareAssetsForScene(std::string sceneName, Ref<std::string>& newSceneName) {
    Log("Loading " + sceneName + " from AssetBundles.");
    if (provider_) {
        Ref<std::vector<LoadRequest>> requests;
        // Built before the await: g++ 12 cannot take a braced list into a routine's call there.
        std::vector<std::string> scenes{sceneName};
        co_await GetBundleRequestForScenes(std::move(scenes), AssetBundlesSettings::DefaultAssetsAbName, requests);
        co_await engine::WaitUntil{[&requests] {
            return std::all_of(requests.Value.begin(), requests.Value.end(),
                               [](const LoadRequest& r) { return !r || r->IsDone(); });
        }};
        co_return;
    }
    Ref<BundlePtr> bundle;
    co_await RequestAssetBundle(CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + StringExtension::ToLowerInvariant(sceneName), bundle);
    if (!bundle.Value) co_return;
    const std::vector<std::string> scenes = bundle.Value->GetAllScenePaths();
    if (!scenes.empty()) newSceneName.Value = scenes.front();
}

// Both result pointers are passed through to the provider; without a provider they are left
// untouched.
engine::Routine ROOT_AssetBundlesManager::DownloadAssetBundlesForNonScene(std::string nonSceneId,
                                                                         Ref<AssetBundleData>* nonSceneBundlePathRef,
                                                                         Ref<std::vector<AssetBundleData>>* scenesBundlesPathsRef,
                                                                         DownloadVisualization downloadVisualization) {
    if (!provider_) co_return;
    co_await provider_->DownloadAssetBundlesForNonScene(std::move(nonSceneId), nonSceneBundlePathRef, scenesBundlesPathsRef,
                                                        downloadVisualization);
}

engine::Routine ROOT_AssetBundlesManager::GetBundleRequestForNonScene(std::string nonSceneId, Ref<LoadRequest>& bundleRequestRef) {
    if (!provider_) co_return;
    co_await provider_->GetBundleRequestForNonScene(std::move(nonSceneId), bundleRequestRef);
}

engine::Routine ROOT_AssetBundlesManager::GetBundleRequestForScenes(std::vector<std::string> sceneNames, std::string nonSceneId,
                                                                   Ref<std::vector<LoadRequest>>& bundleRequestsRef) {
    if (!provider_) co_return;
    co_await provider_->GetBundleRequestForScenes(std::move(sceneNames), std::move(nonSceneId), bundleRequestsRef);
}

// False until Init has created the provider.
bool ROOT_AssetBundlesManager::HasDownloadedAssetBundle(const std::string& assetBundleName) const {
    return provider_ && provider_->HasDownloadedAssetBundle(assetBundleName);
}

bool ROOT_AssetBundlesManager::HasDownloadedAssetsForNonScene(const std::string& nonSceneId) const {
    return provider_ && provider_->HasDownloadedAssetsForNonScene(nonSceneId);
}

// These three write through the provider, so the cache's messages are silent before Init.
void ROOT_AssetBundlesManager::Log(std::string_view message) const {
    if (provider_) provider_->AssetBundlesLog(message);
}

void ROOT_AssetBundlesManager::LogWarning(std::string_view message) const {
    if (provider_) provider_->AssetBundlesLogWarning(message);
}

void ROOT_AssetBundlesManager::LogError(std::string_view message) const {
    if (provider_) provider_->AssetBundlesLogError(message);
}

// Starts fetching the current episode's bundles in the background once the map is up. Nothing
// happens when they are already downloaded or when the settings list none for the episode.
void ROOT_AssetBundlesManager::OnMapLoaded() {
    if (!settings_) return;
    const IContentHost* host = Reach<IContentHost>();
    if (!host) return;
    const std::string episode = host->CurrentEpisode();
    if (HasDownloadedAssetsForNonScene(episode) || !settings_->HasAnyBundleForNonScene(episode)) return;
    // The routine runs on after this handler returns, so pointers to locals would dangle; the
    // results are not needed, hence the nulls.
    StartRoutine(DownloadAssetBundlesForNonScene(episode, nullptr, nullptr, DownloadVisualization::DownloadPopup));
}

// Looks without adding a use. The pointer holds only as long as the entry stays in the cache.
const AssetBundleRequestData* ROOT_AssetBundlesManager::CachedRequest(const std::string& bundleName) const {
    auto it = _assetBundlesRequests.find(bundleName);
    return it == _assetBundlesRequests.end() ? nullptr : &it->second;
}

}  // namespace Root
