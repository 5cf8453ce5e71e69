/*
 * Gathers the actors, themes and scenes that the current content uses, has their bundles opened,
 * and turns them into templates, scenes and spawned objects. PrepareAssets is the main path: it
 * requests bundles through ROOT_AssetBundlesManager, polls the requests once a frame, and reads
 * bundles out of them after they finish. Bundles taken this way are remembered in lists by use
 * (actors, levels, scenes, themes), and the unload methods work from those lists. An absent
 * request counts as finished throughout, so a missing service or bundle shows up as a missing
 * asset and not as an endless wait. ReloadData repeats the scene, theme and actor parts separately
 * while the content is running.
 */
#include "content/ROOT_AssetsManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "content/AssetBundlesExtensions.h"
#include "content/AssetBundlesSettings.h"
#include "content/IContentHost.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_ScenesManager.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "content/TimelineSheet.h"
#include "core/CONSTANTS.h"
#include "core/ClipSet.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "core/ThemeConfig.h"
#include "core/IAppRoot.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/StringExtension.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"

namespace Root {

namespace {

using BundleRequestPtr = ROOT_AssetsManager::BundleRequestPtr;
using BundleRequestList = ROOT_AssetsManager::BundleRequestList;
using BundleList = ROOT_AssetsManager::BundleList;

// Keeps the first occurrence of each name, in order.
std::vector<std::string> Distinct(std::vector<std::string> names) {
    // Membership is tested against out and not against names, because entries of names are moved
    // from as the loop goes. {cook, baker, cook} gives {cook, baker}.
    std::vector<std::string> out;
    for (std::string& name : names)
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(std::move(name));
    return out;
}

// "usedActors (2): cook baker"
void LogNames(const std::string& what, const std::vector<std::string>& names) {
    std::string line = what + " (" + std::to_string(names.size()) + "):";
    for (const std::string& name : names) line += " " + name;
    ROOT_DebugManager::Log(line);
}

// Takes two member function pointers: scan is called on the intro and outro sheets, mechanic on
// the host. The order is intro, outro, mechanic, and duplicates keep their earliest place. Without
// a host the result is empty; a sheet that is null is skipped.
template <class Scan, class Mechanic>
std::vector<std::string> CollectNames(Scan scan, Mechanic mechanic) {
    std::vector<std::string> names;
    IContentHost* host = Reach<IContentHost>();
    if (!host) return names;
    for (const TimelineSheet* sheet : {host->IntroSheet(), host->OutroSheet()})
        if (sheet) {
            // Held in a local so that begin and end below come from the same vector.
            std::vector<std::string> found = (sheet->*scan)();
            names.insert(names.end(), found.begin(), found.end());
        }
    if (host->IsMechanicConnected()) {
        std::vector<std::string> found = (host->*mechanic)();
        names.insert(names.end(), found.begin(), found.end());
    }
    return Distinct(std::move(names));
}

// Compares pointers, so it asks whether this very bundle object is listed, not whether one of the
// same name is.
bool Contains(const BundleList& list, const ROOT_AssetsManager::BundlePtr& bundle) {
    return std::find(list.begin(), list.end(), bundle) != list.end();
}

// A null request counts as done; otherwise the polling loops would wait forever for a bundle that
// was refused or not asked for.
bool Done(const BundleRequestPtr& request) { return !request || request->IsDone(); }

// True for an empty list, so content without such requests does not hold up the loading loop.
bool AllDone(const BundleRequestList& requests) {
    return std::all_of(requests.begin(), requests.end(), [](const BundleRequestPtr& r) { return Done(r); });
}

// The same rule for scene loads: null operations and an empty list count as done.
bool AllDone(const std::vector<ROOT_AssetsManager::SceneOperationPtr>& loads) {
    return std::all_of(loads.begin(), loads.end(), [](const auto& op) { return !op || op->IsDone(); });
}

// Gives what the request holds at this moment, which can be null even for a request that exists.
// Callers wait for the request to finish before they rely on it.
ROOT_AssetsManager::BundlePtr BundleOf(const BundleRequestPtr& request) { return request ? request->assetBundle : nullptr; }

std::string Flag(const char* name, bool value) { return std::string(name) + ":" + (value ? "True" : "False"); }

double GameTime() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->GetTime().GameTime() : 0.0;
}

// Elapsed share of the minimum loading time; a minimum of 0 counts as elapsed at once.
float TimeProgress(double startTime) {
    // Infinity passes the ">= 1" tests and loses each std::min against the load progress, so the
    // bar then follows the loads alone. It also avoids dividing by zero.
    if (Reach<Switches>().loadingScreenMinTime <= 0) return std::numeric_limits<float>::infinity();
    // Not clamped: with a minimum of 4 seconds, 3 elapsed seconds give 0.75 and 6 give 1.5.
    return static_cast<float>((GameTime() - startTime) / Reach<Switches>().loadingScreenMinTime);
}

// Returns a copy of the row, so the result stays valid across the frames of a load whatever
// happens to the sheet. Nothing is returned if the root, the sheets or the row is missing.
std::optional<StoryLevelSheetData> StoryLevelRow(const std::string& contentID) {
    IAppRoot* root = Reach<IAppRoot>();
    const ROOT_MainSpreadSheet* sheets = root ? root->MainSpreadSheet() : nullptr;
    const ROOT_StoryLevelsSheet* levels = sheets ? sheets->StoryLevelsSheet.get() : nullptr;
    if (!levels) return std::nullopt;
    auto it = levels->rows.find(std::string_view(contentID));
    if (it == levels->rows.end()) return std::nullopt;
    return it->second;
}

// Waits until the request is done; an absent request is done.
engine::Routine WaitFor(BundleRequestPtr request) {
    // The request is a by-value parameter, so the coroutine frame shares ownership of it while
    // suspended, and the lambda's reference to it stays valid.
    if (request && !request->IsDone()) co_await engine::WaitUntil{[&request] { return request->IsDone(); }};
}

}  // namespace

engine::Routine ROOT_AssetsManager::PrepareAssetsForContent(std::string contentID) { co_await PrepareAssets(contentID); }

std::string ROOT_AssetsManager::CurrentEpisode() {
    IContentHost* host = Reach<IContentHost>();
    return host ? host->CurrentEpisode() : "";
}

// False as well when the manager or its settings are missing; actors and content are then looked
// up in the default assets bundle.
bool ROOT_AssetsManager::EpisodeHasBundle(const std::string& episode) {
    ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>();
    return bundles && bundles->AssetBundlesSettingsProvided() && bundles->Settings()->HasAnyBundleForNonScene(episode);
}

// Runs over many frames, so contentID is taken by value and lives in the coroutine frame. The name
// lists are gathered once, before the first wait. Actor, level and scene bundles from earlier
// content are not released here; that is the job of UnloadAssetBundles.
engine::Routine ROOT_AssetsManager::PrepareAssets(std::string contentID) {
    ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>();
    ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>();
    engine::World& world = GetWorld();

    // 1. The previous content's theme bundles stay open until now.
    currentLoadedData = {};
    AssetBundlesExtensions::UnloadAssetBundlesFromList(_themesAssetBundles);

    // 2-3. What the content uses.
    const std::vector<std::string> usedActors = GetActorsForCurrentContent();
    LogNames("usedActors", usedActors);
    const std::vector<std::string> usedThemes = GetThemesForCurrentContent();
    LogNames("usedThemes", usedThemes);
    std::vector<std::string> usedScenes = GetScenesForCurrentContent();
    // The sheets need not name the main scene, so it is appended when absent: used scenes {park}
    // with main scene home become {park, home}. The name is empty without a scenes manager, and
    // nothing is added.
    const std::string mainScene = scenes ? scenes->GetMainScene(contentID) : "";
    if (!mainScene.empty() && std::find(usedScenes.begin(), usedScenes.end(), mainScene) == usedScenes.end())
        usedScenes.push_back(mainScene);
    LogNames("usedScenes", usedScenes);

    // 4-5.
    const double startTime = GameTime();
    std::optional<StoryLevelSheetData> levelRow = StoryLevelRow(contentID);
    const std::string episode = CurrentEpisode();
    const bool episodeHasBundle = EpisodeHasBundle(episode);

    // 6. Bundle requests.
    ROOT_DebugManager::Log("PrepareAssets - creating loading requests for AssetBundles from provider.");
    // These refs are filled by the routines awaited below. They live in this coroutine's frame, so
    // they outlast those routines, and they stay null or empty when there is no manager.
    Ref<BundleRequestPtr> defaultAssets;
    Ref<BundleRequestList> sceneRequests;
    Ref<BundleRequestPtr> episodeRequest;
    BundleRequestList actorLoads;
    if (bundles) {
        co_await bundles->GetBundleRequestForNonScene(AssetBundlesSettings::DefaultAssetsAbName, defaultAssets);
        co_await bundles->GetBundleRequestForScenes(usedScenes, episode, sceneRequests);
    }
    // Pushed even when null: a null request counts as done with progress 1, so the list has one
    // entry for the default bundle in either case.
    actorLoads.push_back(defaultAssets.Value);
    // Without an episode bundle episodeRequest stays null, which the loop below reads as done.
    if (episodeHasBundle && bundles) {
        co_await bundles->GetBundleRequestForNonScene(episode, episodeRequest);
        actorLoads.push_back(episodeRequest.Value);
    }

    // 7. Themes.
    ROOT_DebugManager::Log("PrepareAssets - themes loading.");
    Ref<BundleRequestPtr> themeRequest;
    Ref<BundleRequestList> themeLoads;
    co_await LoadThemes(usedThemes, themeRequest, themeLoads);

    // 8.
    targetProgress = static_cast<float>(actorLoads.size() + themeLoads.Value.size()) + 31.0f;
    // Declared outside the loop because the status line is written before the flags are updated,
    // and so reports what the previous pass found.
    bool actorsDone = false, themesDone = false, scenesLoaded = false, episodeDone = false, defaultDone = false,
         themeBundleDone = false;
    float timeProgress = 0, shownProgress = 0;
    IContentHost* host = Reach<IContentHost>();
    if (host) host->ResetProgressBar();
    ROOT_DebugManager::Log("PrepareAssets - requests loading.");
    float statusTimer = 0;

    // 9-10. Polled once a frame until everything is in and the minimum time has passed.
    bool scenesStarted = false;
    std::vector<SceneOperationPtr> sceneLoads;
    while (true) {
        // Yields before the first check, so at least one frame passes even when everything is
        // already loaded.
        co_await engine::NextFrame{};
        statusTimer += world.GetTime().DeltaTime();
        if (statusTimer >= 2.0f) {
            // scenesRequestDone, contentRequestDone and dependenciesLoaded are printed as
            // constants; look at the other flags to see what a stuck load is waiting for.
            ROOT_DebugManager::Log("PrepareAssets - Requests waiting: " + Flag("actorsRequestDone", actorsDone) + " " +
                                   Flag("themesRequestDone", themesDone) + " " + Flag("scenesRequestDone", true) + " " +
                                   Flag("contentRequestDone", true) + " " + Flag("scenesLoaded", scenesLoaded) + " " +
                                   Flag("dependenciesLoaded", true) + " " + Flag("bundleRequestNonSceneDone", episodeDone) +
                                   " " + Flag("defaultAssetsBundleRequestDone", defaultDone) + " " +
                                   Flag("defaultThemesBundleRequestDone", themeBundleDone) + " " +
                                   Flag("timeProgress>=1f", timeProgress >= 1.0f));
            statusTimer = 0;
        }
        // Done once, in the first pass. The scene bundles must be open before their scenes can be
        // loaded from them, so this waits for the requests one after another; the progress bar is
        // not updated during that wait.
        if (!scenesStarted) {
            for (const BundleRequestPtr& request : sceneRequests.Value) co_await WaitFor(request);
            // From here on GetSceneAssetBundleBySceneName can find these bundles.
            TakeSceneBundles(sceneRequests.Value);
            if (scenes) sceneLoads = scenes->LoadTemporaryScenes(usedScenes);
            scenesStarted = true;
        }
        // A finished load adds 1 to the sum. Two actor loads, one theme load and two scene loads
        // give 5 when complete, against a targetProgress of 2 + 1 + 31 = 34.
        const float sum = GetProgress(actorLoads) + GetProgress(themeLoads.Value) + GetProgress(sceneLoads);
        timeProgress = TimeProgress(startTime);
        // The slower of loading and time wins. With the loads at 5 / 34, about 0.15, and the time
        // at 0.1, the bar shows 0.1.
        shownProgress = std::min(sum / targetProgress, timeProgress);
        // The host is looked up again after the wait, so a pointer from an earlier frame is not
        // used.
        if ((host = Reach<IContentHost>())) host->SetProgress(shownProgress);
        actorsDone = AllDone(actorLoads);
        themesDone = AllDone(themeLoads.Value);
        scenesLoaded = AllDone(sceneLoads);
        // The episode, default and theme requests are also in the lists checked above when they
        // exist. Their own flags let the status line name them and do not change when the loop
        // ends.
        episodeDone = Done(episodeRequest.Value);
        defaultDone = Done(defaultAssets.Value);
        themeBundleDone = Done(themeRequest.Value);
        if (actorsDone && themesDone && scenesLoaded && episodeDone && defaultDone && themeBundleDone && timeProgress >= 1.0f)
            break;
    }

    ROOT_DebugManager::Log("PrepareAssets - requests done.");
    // Must come after the loop, since the bundles are read out of the finished requests.
    ActorTable actors = BuildActorTable(usedActors, episodeHasBundle, episodeRequest.Value, defaultAssets.Value);

    // 11.
    ROOT_DebugManager::Log("PrepareAssets - preloading actors.");
    // Passes a copy of the table, which is why actors can still be moved into currentLoadedData
    // further down. Actor progress is added on top of shownProgress.
    co_await PreloadActors(actors, shownProgress);

    // 12-14.
    ActorTemplate contentTemplate = TakeContentTemplate(contentID, episodeHasBundle, episodeRequest.Value, defaultAssets.Value);
    ROOT_DebugManager::Log("PrepareAssets - preparing themes.");
    PrepareThemes(usedThemes, themeRequest.Value, themeLoads.Value);
    // A missing template does not stop the load: themes and scenes are still set up, and the
    // content object is left empty.
    if (!contentTemplate) ROOT_DebugManager::PromptWarning("Missing level prefab for content: " + contentID);

    // 15-17.
    ROOT_ScenesManager::MakeScenesTogglable(world, mainScene, usedScenes);
    // Cleared first, so that no earlier content object stays set when there is no template or
    // instantiation fails.
    ContentObject(nullptr);
    if (contentTemplate) {
        engine::GameObject* object = engine::SceneLoader::Instantiate(world, contentTemplate, nullptr);
        ContentObject(object);
        if (object)
            if (ClipSet* clips = object->GetComponentInChildren<ClipSet>(true)) clips->Init();
    }
    // Stored only now, after the preloading; since the reset at the top this routine has left the
    // data empty, so it does not expose a half-built table.
    currentLoadedData.actors = std::move(actors);
    currentLoadedData.levelRow = std::move(levelRow);

    // 18.
    if ((host = Reach<IContentHost>())) {
        // Fills the bar and then waits until the host says it has stopped moving. The lambda asks
        // for the host on each poll, so the wait also ends if the host goes away.
        host->SetProgress(1.0f);
        co_await engine::WaitWhile{[] {
            IContentHost* current = Reach<IContentHost>();
            return current && current->LoadingBarInProgress();
        }};
    }
    ROOT_DebugManager::Log("PrepareAssets - done.");
}

// Expects finished requests. A request without a bundle is logged and skipped, and the remaining
// ones are still taken.
void ROOT_AssetsManager::TakeSceneBundles(const BundleRequestList& sceneRequests) {
    for (const BundleRequestPtr& request : sceneRequests) {
        if (BundlePtr bundle = BundleOf(request)) _scenesLoadedAssetBundles.push_back(std::move(bundle));
        else ROOT_DebugManager::LogError("Failed to load scene asset bundle");
    }
}

// Decides which bundle a template comes from: the episode's bundle if its settings list an asset
// of that name, otherwise the default assets bundle. The decision rests on the settings and not on
// the bundle's content.
ROOT_AssetsManager::BundlePtr ROOT_AssetsManager::SourceBundleFor(const std::string& name, bool episodeHasBundle,
                                                                  const BundleRequestPtr& episodeRequest,
                                                                  const BundleRequestPtr& defaultAssetsRequest) const {
    if (episodeHasBundle) {
        ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>();
        const NonSceneBundleSetting* entry =
            bundles && bundles->AssetBundlesSettingsProvided() ? bundles->Settings()->GetNonSceneBundle(CurrentEpisode())
                                                               : nullptr;
        // Compares the file name without folder and extension, case included: "actors/cook.prefab"
        // matches "cook". On a match the episode's bundle is returned even if it is null; there is
        // no fall back to the default one.
        if (entry)
            for (const std::string& asset : entry->assetNames)
                if (std::filesystem::path(asset).stem().string() == name) return BundleOf(episodeRequest);
    }
    return BundleOf(defaultAssetsRequest);
}

// Maps actor names to templates. An actor without a bundle gets no entry; one whose template is
// not found gets an empty entry, which PreloadActors passes over but still counts as a step.
ROOT_AssetsManager::ActorTable ROOT_AssetsManager::BuildActorTable(const std::vector<std::string>& usedActors,
                                                                   bool episodeHasBundle,
                                                                   const BundleRequestPtr& episodeRequest,
                                                                   const BundleRequestPtr& defaultAssetsRequest) {
    ActorTable table;
    for (const std::string& actor : usedActors) {
        BundlePtr bundle = SourceBundleFor(actor, episodeHasBundle, episodeRequest, defaultAssetsRequest);
        if (!bundle) continue;
        // Many actors can share one bundle, so it is listed once. UnloadAssetBundles works from
        // this list.
        if (!Contains(_actorsAssetBundles, bundle)) _actorsAssetBundles.push_back(bundle);
        ActorTemplate found = AssetBundlesExtensions::GetAsset<engine::ObjectTemplate>(bundle, actor, CONSTANTS::ASSET_BUNDLE_PREFIX);
        if (!found && Reach<Switches>().DebugMode())
            ROOT_DebugManager::LogError("Prefab of actor " + actor + " is null. Tried to load from bundle: " + bundle->Name());
        table[actor] = std::move(found);
    }
    return table;
}

// Looks up the content's own template with an empty prefix, unlike actors and themes. Empty if
// there is no bundle or no such asset; PrepareAssets turns that into a warning.
ActorTemplate ROOT_AssetsManager::TakeContentTemplate(const std::string& contentID, bool episodeHasBundle,
                                                      const BundleRequestPtr& episodeRequest,
                                                      const BundleRequestPtr& defaultAssetsRequest) {
    BundlePtr bundle = SourceBundleFor(contentID, episodeHasBundle, episodeRequest, defaultAssetsRequest);
    if (!bundle) return {};
    if (!Contains(_levelsAssetBundles, bundle)) _levelsAssetBundles.push_back(bundle);
    ActorTemplate found = AssetBundlesExtensions::GetAsset<engine::ObjectTemplate>(bundle, contentID, "");
    if (!found && Reach<Switches>().DebugMode())
        ROOT_DebugManager::LogError("Prefab of content " + contentID + " is null. Tried to load from bundle: " + bundle->Name());
    return found;
}

// Only obtains the request and does not wait for it to finish. One bundle serves all themes, so
// the names matter only for being empty or not. When there are none, or no manager, both refs stay
// as they were.
engine::Routine ROOT_AssetsManager::LoadThemes(std::vector<std::string> themeNames, Ref<BundleRequestPtr>& themeRequest,
                                               Ref<BundleRequestList>& themeLoads) {
    if (themeNames.empty()) co_return;
    ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>();
    if (!bundles) co_return;
    co_await bundles->GetBundleRequestForNonScene(AssetBundlesSettings::DefaultThemeAbName, themeRequest);
    themeLoads.Value.push_back(themeRequest.Value);
}

// Replaces the spawned themes. The request must be finished, because its bundle is read straight
// away.
void ROOT_AssetsManager::PrepareThemes(const std::vector<std::string>& themeNames, const BundleRequestPtr& themeRequest,
                                       const BundleRequestList&) {
    // Templates are gathered before anything is destroyed, and themes that were not found are left
    // out.
    std::vector<ActorTemplate> templates;
    for (const std::string& theme : themeNames) {
        BundlePtr bundle = BundleOf(themeRequest);
        if (!bundle) continue;
        if (!Contains(_themesAssetBundles, bundle)) {
            ROOT_DebugManager::Log("Adding theme AssetBundle: " + bundle->Name());
            _themesAssetBundles.push_back(bundle);
        }
        ROOT_DebugManager::Log("Loading AssetBundle: " + bundle->Name() + " usedThemes[i]: " + theme);
        ActorTemplate found = AssetBundlesExtensions::GetAsset<engine::ObjectTemplate>(bundle, theme, CONSTANTS::ASSET_BUNDLE_THEME_PREFIX);
        if (!found && Reach<Switches>().DebugMode())
            ROOT_DebugManager::LogError("Prefab of theme " + theme + " is null. Tried to load from bundle: " + bundle->Name());
        if (found) templates.push_back(std::move(found));
    }
    // Runs even when no new template was found, so a reload does not leave two sets of themes
    // behind; with an empty name list it just removes the old ones.
    DestroySpawnedThemes();
    // May be null, in which case the themes are instantiated without a parent, as actors are.
    engine::GameObject* parent = ThemesParent();
    for (const ActorTemplate& found : templates) {
        engine::GameObject* instance = engine::SceneLoader::Instantiate(GetWorld(), found, parent);
        if (!instance) continue;
        instance->SetName(found.Name());
        _spawnedThemes.emplace_back(instance);
    }
}

// The object that carries the theme configuration; null if the config manager or that
// configuration is missing.
engine::GameObject* ROOT_AssetsManager::ThemesParent() {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    ThemeConfig* themes = config ? config->themeConfig.Get() : nullptr;
    return themes ? &themes->GetGameObject() : nullptr;
}

// Get gives null for an object that no longer exists, so themes destroyed elsewhere are skipped.
void ROOT_AssetsManager::DestroySpawnedThemes() {
    for (auto& theme : _spawnedThemes)
        if (engine::GameObject* object = theme.Get()) GetWorld().Destroy(object);
    _spawnedThemes.clear();
}

// Creates each actor briefly, runs it through its skeletons and destroys it again. The table is
// taken by value because the loop iterates over it across frames, while the caller's table may
// change.
engine::Routine ROOT_AssetsManager::PreloadActors(ActorTable actors, float progressAtStart) {
    engine::World* world = engine::World::CurrentOrNull();
    // With an empty table the loop body does not run, so the division by count below cannot be by
    // zero.
    const size_t count = actors.size();
    int k = 0;
    for (const auto& [name, actorTemplate] : actors) {
        if (actorTemplate && world) {
            engine::GameObject* instance = engine::SceneLoader::Instantiate(*world, actorTemplate, nullptr);
            IContentHost* host = Reach<IContentHost>();
            if (instance && host && host->InitActor(*instance)) {
                // Two skeletons a frame.
                for (int skeleton = 0; skeleton <= 5; ++skeleton) {
                    if ((host = Reach<IContentHost>())) host->SetActorSkeleton(*instance, skeleton);
                    // Yields after skeletons 1, 3 and 5. Together with the wait after each actor,
                    // an initialised actor takes four frames and a skipped one takes one.
                    if (skeleton % 2 == 1) co_await engine::NextFrame{};
                }
            }
            if (instance) world->Destroy(instance);
        }
        co_await engine::NextFrame{};
        ++k;
        // Skipped actors count too, so the steps stay even: after 2 of 4 actors with a start of
        // 0.15 the value is 0.65.
        if (IContentHost* host = Reach<IContentHost>())
            host->SetProgress(static_cast<float>(k) / static_cast<float>(count) + progressAtStart);
    }
}

// Drops the templates and the level row but leaves the bundle lists alone; UnloadAssetBundles
// deals with those.
void ROOT_AssetsManager::ClearAssets() { currentLoadedData = {}; }

// Theme bundles are left out here although the spawned themes are destroyed: PrepareAssets
// releases them when the next content starts. currentLoadedData is not touched either; ClearAssets
// resets it.
void ROOT_AssetsManager::UnloadAssetBundles() {
    AssetBundlesExtensions::UnloadAssetBundlesFromList(_actorsAssetBundles);
    AssetBundlesExtensions::UnloadAssetBundlesFromList(_levelsAssetBundles);
    AssetBundlesExtensions::UnloadAssetBundlesFromList(_scenesLoadedAssetBundles);
    engine::AssetBundle::UnloadUnusedAssets();
    DestroySpawnedThemes();
}

// Searches only bundles recorded by TakeSceneBundles. The scene name is compared as given, case
// included, and a miss is logged as an error.
ROOT_AssetsManager::BundlePtr ROOT_AssetsManager::GetSceneAssetBundleBySceneName(const std::string& sceneName) const {
    const std::string bundleName = CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + sceneName;
    for (const BundlePtr& bundle : _scenesLoadedAssetBundles)
        if (bundle && bundle->Name() == bundleName) return bundle;
    ROOT_DebugManager::LogError("Couldn't find loaded asset bundle for scene - " + sceneName + ". Returning null!");
    return nullptr;
}

void ROOT_AssetsManager::UnloadCollectiblesBundle(const std::string& collectiblesSceneName) {
    // The scene name is lower-cased before the prefix is put in front; the prefix is used as it
    // stands.
    AssetBundlesExtensions::UnloadBundleByName(_scenesLoadedAssetBundles,
                                              CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + StringExtension::ToLowerInvariant(collectiblesSceneName));
}

// Like the two getters below, this asks the sheets and the host on each call and stores nothing,
// which lets the debug reload pick up changed data.
std::vector<std::string> ROOT_AssetsManager::GetScenesForCurrentContent() const {
    return CollectNames(&TimelineSheet::GetAllScenes, &IContentHost::MechanicScenes);
}

std::vector<std::string> ROOT_AssetsManager::GetThemesForCurrentContent() const {
    return CollectNames(&TimelineSheet::GetAllThemes, &IContentHost::MechanicThemes);
}

std::vector<std::string> ROOT_AssetsManager::GetActorsForCurrentContent() const {
    return CollectNames(&TimelineSheet::GetAllActors, &IContentHost::MechanicActors);
}

// A finished load counts as exactly 1 whatever its own Progress reports, so the sums can reach
// their full value.
float ROOT_AssetsManager::GetProgress(const SceneOperationPtr& load) { return !load || load->IsDone() ? 1.0f : load->Progress(); }

// A sum and not an average: one finished and one half-done load give 1.5, and an empty list gives
// 0.
float ROOT_AssetsManager::GetProgress(const std::vector<SceneOperationPtr>& loads) {
    float sum = 0;
    for (const SceneOperationPtr& load : loads) sum += GetProgress(load);
    return sum;
}

float ROOT_AssetsManager::GetProgress(const BundleRequestPtr& request) {
    return !request || request->IsDone() ? 1.0f : request->Progress();
}

float ROOT_AssetsManager::GetProgress(const BundleRequestList& requests) {
    float sum = 0;
    for (const BundleRequestPtr& request : requests) sum += GetProgress(request);
    return sum;
}

// --- Debug reload ---

engine::Routine ROOT_AssetsManager::ReloadData() {
    // The content ID is read once, so the steps below work on the same content even if the host
    // changes it meanwhile. They run strictly one after another.
    IContentHost* host = Reach<IContentHost>();
    const std::string contentID = host ? host->CurrentContentID() : "";
    co_await LoadAdditionalScenes(contentID);
    co_await ReloadThemes();
    co_await PrepareAssetsActors(contentID);
}

// Loads just the scenes that the world does not have yet; scenes already present are left alone.
// With nothing missing it returns before requesting any bundle.
engine::Routine ROOT_AssetsManager::LoadAdditionalScenes(std::string contentID) {
    ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>();
    engine::World& world = GetWorld();
    std::vector<std::string> toAdd;
    for (const std::string& name : GetScenesForCurrentContent())
        if (!world.GetSceneByName(name)) toAdd.push_back(name);
    if (toAdd.empty()) co_return;
    LogNames("usedScenes", toAdd);
    const std::string mainScene = scenes ? scenes->GetMainScene(contentID) : "";
    const double startTime = GameTime();
    const std::string episode = CurrentEpisode();
    const bool episodeHasBundle = EpisodeHasBundle(episode);
    ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>();
    Ref<BundleRequestList> sceneRequests;
    Ref<BundleRequestPtr> defaultAssets, episodeRequest;
    if (bundles) {
        co_await bundles->GetBundleRequestForScenes(toAdd, episode, sceneRequests);
        co_await bundles->GetBundleRequestForNonScene(AssetBundlesSettings::DefaultAssetsAbName, defaultAssets);
        if (episodeHasBundle) co_await bundles->GetBundleRequestForNonScene(episode, episodeRequest);
    }
    bool scenesStarted = false;
    std::vector<SceneOperationPtr> sceneLoads;
    while (true) {
        co_await engine::NextFrame{};
        if (!scenesStarted) {
            // As in PrepareAssets, scene bundles must be open before the scenes are loaded, and
            // this happens in the first pass only.
            for (const BundleRequestPtr& request : sceneRequests.Value) co_await WaitFor(request);
            TakeSceneBundles(sceneRequests.Value);
            if (scenes) sceneLoads = scenes->LoadTemporaryScenes(toAdd);
            scenesStarted = true;
        }
        // The minimum loading time applies here too, though no progress is sent to the host.
        if (AllDone(sceneLoads) && Done(defaultAssets.Value) && Done(episodeRequest.Value) && TimeProgress(startTime) >= 1.0f)
            break;
    }
    ROOT_ScenesManager::MakeScenesTogglable(world, mainScene, toAdd);
    // Records the content's bundle for the later unload; the template is not taken and the running
    // content object is not spawned again.
    if (BundlePtr bundle = SourceBundleFor(contentID, episodeHasBundle, episodeRequest.Value, defaultAssets.Value))
        if (!Contains(_levelsAssetBundles, bundle)) _levelsAssetBundles.push_back(bundle);
}

// Has no minimum loading time and no progress. Without used themes the request stays null, the
// wait falls through and PrepareThemes just clears the old instances.
engine::Routine ROOT_AssetsManager::ReloadThemes() {
    const std::vector<std::string> usedThemes = GetThemesForCurrentContent();
    LogNames("usedThemes", usedThemes);
    Ref<BundleRequestPtr> themeRequest;
    Ref<BundleRequestList> themeLoads;
    co_await LoadThemes(usedThemes, themeRequest, themeLoads);
    // Its bundle is taken as soon as the request has it.
    co_await WaitFor(themeRequest.Value);
    PrepareThemes(usedThemes, themeRequest.Value, themeLoads.Value);
}

// Rebuilds the actor table and preloads the actors again, leaving themes, scenes and the content
// object as they are.
engine::Routine ROOT_AssetsManager::PrepareAssetsActors(std::string contentID) {
    const std::vector<std::string> usedActors = GetActorsForCurrentContent();
    LogNames("usedActors", usedActors);
    const double startTime = GameTime();
    const std::string episode = CurrentEpisode();
    const bool episodeHasBundle = EpisodeHasBundle(episode);
    ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>();
    Ref<BundleRequestPtr> defaultAssets, episodeRequest;
    BundleRequestList actorLoads;
    if (bundles) co_await bundles->GetBundleRequestForNonScene(AssetBundlesSettings::DefaultAssetsAbName, defaultAssets);
    actorLoads.push_back(defaultAssets.Value);
    if (bundles && episodeHasBundle) {
        co_await bundles->GetBundleRequestForNonScene(episode, episodeRequest);
        actorLoads.push_back(episodeRequest.Value);
    }
    // No theme loads are counted here: with the default bundle alone the target is 32, so a
    // finished request gives about 0.03 as the starting value for PreloadActors.
    targetProgress = static_cast<float>(actorLoads.size()) + 31.0f;
    float shownProgress = 0;
    while (true) {
        const float timeProgress = TimeProgress(startTime);
        shownProgress = std::min(GetProgress(actorLoads) / targetProgress, timeProgress);
        // Tested before yielding, so with finished requests and no minimum time the loop ends
        // without waiting a frame.
        if (AllDone(actorLoads) && Done(defaultAssets.Value) && Done(episodeRequest.Value) && timeProgress >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    ActorTable actors = BuildActorTable(usedActors, episodeHasBundle, episodeRequest.Value, defaultAssets.Value);
    co_await PreloadActors(actors, shownProgress);
    if (BundlePtr bundle = SourceBundleFor(contentID, episodeHasBundle, episodeRequest.Value, defaultAssets.Value))
        if (!Contains(_levelsAssetBundles, bundle)) _levelsAssetBundles.push_back(bundle);
    // Replaces the actors only; the level row from PrepareAssets is kept.
    currentLoadedData.actors = std::move(actors);
}

}  // namespace Root
