/*
 * Loads and unloads the scenes that are added beside the app scene, and finds the scene a content
 * id plays in. Temporary scenes are tracked in loadedScenes from the moment their load starts
 * until their unload is requested; the configuration, services and spawned-objects scenes stay out
 * of that list. In bundle mode a scene may go by a path inside its bundle, so names are resolved
 * the same way on loading and unloading. Functions returning operations only start the work; the
 * routines wait for it.
 */
#include "content/ROOT_ScenesManager.h"

#include <charconv>
#include <filesystem>

#include "content/IContentHost.h"
#include "content/LocationsSheet.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "content/ROOT_AssetsManager.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "content/AssetBundlesSettings.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"

namespace Root {

namespace {

bool IsCutsceneID(const std::string& id) {
    return id == CONSTANTS::GAME_INTRO_NAME || id == CONSTANTS::GAME_OUTRO_NAME || id == CONSTANTS::GAME_CREDITS_NAME;
}

// A temporary entry is a scene name or a bundle's scene path; the loaded scene answers to the
// name, to its file path, or to the path's file name without extension.
engine::Scene* FindLoaded(engine::World& world, const std::string& entry) {
    if (entry.empty()) return nullptr;
    // A match by name is returned even while that scene is still loading; the search below accepts
    // only loaded scenes.
    if (engine::Scene* scene = world.GetSceneByName(entry)) return scene;
    // For the entry "Scenes/Level1.unity" the stem is "Level1", which finds the scene by name even
    // if its file path differs.
    const std::string stem = std::filesystem::path(entry).stem().string();
    for (const auto& scene : world.Scenes())
        if (scene->IsLoaded() && (scene->FilePath() == entry || scene->Name() == stem)) return scene.get();
    return nullptr;
}

bool BundleMode() { return CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES(); }

}  // namespace

// Compares entries exactly, so a scene listed under its bundle path is not found by its plain
// name.
bool ROOT_ScenesManager::IsSceneInLoadedList(const std::string& sceneName) const {
    for (const std::string& entry : loadedScenes)
        if (entry == sceneName) return true;
    return false;
}

bool ROOT_ScenesManager::IsSceneLoaded(const std::string& sceneName) const {
    const engine::Scene* scene = GetWorld().GetSceneByName(sceneName);
    return scene && scene->IsLoaded();
}

// The mechanic's sheet is asked only if the main one has no answer. A cutscene id ends in the
// cutscene scene even when a sheet lists it too.
std::string ROOT_ScenesManager::GetSceneForContent(const std::string& contentID, const LocationsSheet* mainLocations,
                                                   const LocationsSheet* mechanicLocations,
                                                   const std::string& cutscenesSceneName) {
    if (contentID.empty()) return "";
    std::string found = mainLocations ? mainLocations->FindSceneForContent(contentID) : "";
    if (found.empty() && mechanicLocations) found = mechanicLocations->FindSceneForContent(contentID);
    return IsCutsceneID(contentID) ? cutscenesSceneName : found;
}

// Any of the services may be absent: a missing sheet is passed as null, and a missing
// configuration gives way to the default scene name.
std::string ROOT_ScenesManager::GetSceneForContent(const std::string& contentID) const {
    const LocationsSheet* main = nullptr;
    if (IAppRoot* root = Reach<IAppRoot>())
        if (const ROOT_MainSpreadSheet* sheets = root->MainSpreadSheet()) main = sheets->LocationsSheet();
    IContentHost* host = Reach<IContentHost>();
    const LocationsSheet* mechanic = host && host->IsMechanicConnected() ? host->MechanicLocations() : nullptr;
    const ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    return GetSceneForContent(contentID, main, mechanic,
                              config ? config->CutscenesSceneName() : ROOT_MainConfig::DefaultCutscenesSceneName);
}

std::string ROOT_ScenesManager::GetMainScene(const std::string& contentID) const {
    return contentID.empty() ? "" : GetSceneForContent(contentID);
}

engine::Routine ROOT_ScenesManager::LoadConfigScene() {
    IAppRoot* root = Reach<IAppRoot>();
    const std::string name = root ? root->ConfigSceneName() : "config";
    co_await LoadScene(name);
    // LoadScene gives no result, so the world is asked; after a failed load the flag is false.
    isConfigSceneLoaded_ = IsSceneLoaded(name);
}

engine::Routine ROOT_ScenesManager::LoadServicesScene() { co_await LoadScene("services"); }

// The name is taken by value because the routine is suspended while it still needs it. The scene
// is not entered in loadedScenes, so dropping the temporary scenes leaves it in place.
engine::Routine ROOT_ScenesManager::LoadScene(std::string sceneName) {
    // Starts as the requested name, which therefore stands when no bundle step replaces it.
    Ref<std::string> newName(sceneName);
    if (BundleMode())
        if (ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>())
            co_await bundles->PrepareAssetsForScene(sceneName, newName);
    auto op = engine::SceneFiles::Of(GetWorld()).LoadSceneAsync(newName.Value, engine::LoadSceneMode::Additive);
    if (!op) co_return;
    co_await op;
}

// Does not touch loadedScenes; a temporary scene has to leave through the functions that also
// remove its entry.
engine::Routine ROOT_ScenesManager::UnloadScene(std::string sceneName) {
    engine::World& world = GetWorld();
    engine::Scene* scene = world.GetSceneByName(sceneName);
    if (!scene) co_return;
    auto op = engine::SceneFiles::Of(world).UnloadSceneAsync(scene);
    if (!op) co_return;
    co_await op;
}

engine::Routine ROOT_ScenesManager::LoadSpawnedObjectsScene() {
    const std::string name = CONSTANTS::SpawnedObjectsSceneName;
    ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>();
    if (bundles && bundles->AssetBundlesProvidingActive()) {
        bundles->Log("Loading " + name + " scene.");
        Ref<std::vector<std::shared_ptr<engine::BundleLoadRequest>>> requests;
        std::vector<std::string> names(1, name);
        co_await bundles->GetBundleRequestForScenes(names, AssetBundlesSettings::DefaultAssetsAbName, requests);
        // Null requests count as finished, and an empty list ends the wait at once.
        co_await engine::WaitUntil{[&requests] {
            for (const auto& request : requests.Value)
                if (request && !request->IsDone()) return false;
            return true;
        }};
    }
    engine::World& world = GetWorld();
    auto op = engine::SceneFiles::Of(world).LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!op) co_return;
    co_await op;
    // A scene can become active only after it has loaded. If the load failed, the previously
    // active scene stays active.
    if (op->scene && !op->failed) world.SetActiveScene(op->scene);
}

engine::Routine ROOT_ScenesManager::UnloadSpawnedObjectsScene() {
    const std::string name = CONSTANTS::SpawnedObjectsSceneName;
    engine::World& world = GetWorld();
    engine::Scene* scene = world.GetSceneByName(name);
    auto op = scene ? engine::SceneFiles::Of(world).UnloadSceneAsync(scene) : nullptr;
    // Null covers both a scene that is not in the world and an unload that could not be started.
    if (!op) {
        ROOT_DebugManager::LogWarning(name + " was not loaded!");
        co_return;
    }
    co_await op;
}

engine::Routine ROOT_ScenesManager::LoadSceneWithoutBar(std::string sceneName) {
    if (BundleMode())
        if (ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>()) {
            const std::string bundleName = CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + StringExtension::ToLowerInvariant(sceneName);
            Ref<std::shared_ptr<engine::AssetBundle>> bundleRef;
            // The bundle is opened and registered before the load starts, because
            // ScenePathInOpenedBundle searches the registered bundles for the scene's path.
            co_await bundles->RequestAssetBundle(bundleName, bundleRef, CONSTANTS::IF_FORCE_STREAMING_ASSETS, false);
            if (bundleRef.Value)
                if (ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>())
                    assets->AddSceneLoadedAssetBundle(bundleRef.Value);
        }
    // This picks the overload that splits its text, so a scene name containing a blank would be
    // taken as two scenes.
    const SceneOperations operations = LoadTemporaryScenes(sceneName);
    co_await engine::WaitUntil{[&operations] { return AllDone(operations); }};
}

ROOT_ScenesManager::SceneOperations ROOT_ScenesManager::LoadTemporaryScenes(const std::string& sceneNames) {
    std::vector<std::string> names;
    std::string piece;
    // "a b\n\nc" gives a, b and c. Tabs and carriage returns are not separators and stay in the
    // name.
    for (char c : sceneNames) {
        if (c == ' ' || c == '\n') {
            if (!piece.empty()) names.push_back(std::move(piece));
            // A moved-from string has no promised content, so it is emptied before the next piece.
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no separator after it and is added here.
    if (!piece.empty()) names.push_back(std::move(piece));
    return LoadTemporaryScenes(names);
}

std::string ROOT_ScenesManager::ScenePathInOpenedBundle(const std::string& sceneName) const {
    if (!BundleMode()) return sceneName;
    ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>();
    if (!assets) return sceneName;
    // Only content preparation's own bundles count; a scene whose bundle is not open loads by
    // its name (the engine then finds it in whichever bundle holds it, or refuses it).
    for (const auto& bundle : assets->ScenesLoadedAssetBundles())
        if (bundle && bundle->Name() == CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + sceneName) {
            // Only the bundle's first scene path is used; a bundle that reports none falls back to
            // the name.
            const std::vector<std::string> paths = bundle->GetAllScenePaths();
            return paths.empty() ? sceneName : paths.front();
        }
    assets->GetSceneAssetBundleBySceneName(sceneName);  // reports the missing bundle
    return sceneName;
}

ROOT_ScenesManager::SceneOperations ROOT_ScenesManager::LoadTemporaryScenes(const std::vector<std::string>& sceneNames) {
    SceneOperations operations;
    engine::SceneFiles& files = engine::SceneFiles::Of(GetWorld());
    for (const std::string& sceneName : sceneNames) {
        const std::string name = ScenePathInOpenedBundle(sceneName);
        ROOT_DebugManager::Log("Loading Scene - " + name);
        auto op = files.LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        ROOT_DebugManager::Log("Adding Scene to loaded scenes - " + name);
        // The resolved name is stored, since unloading looks for that form. Entry and operation
        // are added even when no load could be started, so the result has one item, possibly null,
        // for each name in the same order.
        loadedScenes.push_back(name);
        operations.push_back(std::move(op));
    }
    return operations;
}

ROOT_ScenesManager::SceneOperations ROOT_ScenesManager::UnloadTemporaryScenes(const std::vector<std::string>& scenesNames) {
    SceneOperations operations;
    engine::World& world = GetWorld();
    for (const std::string& sceneName : scenesNames) {
        // Must give the same text as when the scene was loaded. If its bundle was registered then
        // but is no longer, this yields the plain name and the path entry is not found.
        const std::string name = ScenePathInOpenedBundle(sceneName);
        ROOT_DebugManager::Log("Trying to Unload scene - " + name);
        auto entry = std::find(loadedScenes.begin(), loadedScenes.end(), name);
        if (entry == loadedScenes.end()) {
            ROOT_DebugManager::LogError("Couldn't find scene - " + name + " in loaded scenes! Skipping.");
            continue;
        }
        ROOT_DebugManager::Log("Unloading scene - " + name);
        engine::Scene* scene = FindLoaded(world, name);
        auto op = scene ? engine::SceneFiles::Of(world).UnloadSceneAsync(scene) : nullptr;
        ROOT_DebugManager::Log("Removing scene from loaded scenes - " + name);
        // The entry goes even when the world no longer holds the scene, in which case the
        // operation is null. Only the first matching entry is removed, so a scene listed twice
        // needs two unloads.
        loadedScenes.erase(entry);
        operations.push_back(std::move(op));
    }
    return operations;
}

std::shared_ptr<engine::SceneOperation> ROOT_ScenesManager::UnloadTemporaryScene(const std::string& sceneName) {
    SceneOperations operations = UnloadTemporaryScenes({sceneName});
    // Also null when the entry was removed but there was no unload to start.
    return operations.empty() ? nullptr : operations.front();
}

engine::Routine ROOT_ScenesManager::UnloadSceneCoroutine(std::string sceneName) {
    auto op = UnloadTemporaryScene(sceneName);
    if (!op) co_return;
    co_await op;
}

engine::Routine ROOT_ScenesManager::UnloadScenesCoroutine(std::vector<std::string> scenesNames) {
    const SceneOperations operations = UnloadTemporaryScenes(scenesNames);
    co_await engine::WaitUntil{[&operations] { return AllDone(operations); }};
}

ROOT_ScenesManager::SceneOperations ROOT_ScenesManager::GetUnloadTemporaryScenesOperations() {
    SceneOperations operations;
    engine::World& world = GetWorld();
    while (!loadedScenes.empty()) {
        // A copy, because pop_back destroys the string it came from. Entries are already in
        // resolved form, so no bundle is consulted here. With a, b, c listed, the unloads start as
        // c, b, a.
        const std::string name = loadedScenes.back();
        ROOT_DebugManager::Log("Trying to unload scene - " + name);
        ROOT_DebugManager::Log("Removing scene from loaded scenes - " + name);
        loadedScenes.pop_back();
        if (name.empty()) continue;
        if (engine::Scene* scene = FindLoaded(world, name)) {
            ROOT_DebugManager::Log("Unloading Scene Async - " + name);
            operations.push_back(engine::SceneFiles::Of(world).UnloadSceneAsync(scene));
        }
    }
    return operations;
}

engine::Routine ROOT_ScenesManager::UnloadCurrentTemporaryScenesCoroutine() {
    // The list is already empty when the wait begins, so scenes whose load starts meanwhile are
    // kept.
    const SceneOperations operations = GetUnloadTemporaryScenesOperations();
    co_await engine::WaitUntil{[&operations] { return AllDone(operations); }};
}

// Null operations and an empty list count as done. Done says nothing about success.
bool ROOT_ScenesManager::AllDone(const SceneOperations& operations) {
    for (const auto& op : operations)
        if (op && !op->IsDone()) return false;
    return true;
}

void ROOT_ScenesManager::MakeScenesTogglable(engine::World& world, const std::string& mainScene,
                                             const std::vector<std::string>& sceneNames) {
    IContentHost* host = Reach<IContentHost>();
    for (const std::string& name : sceneNames) {
        engine::Scene* scene = FindLoaded(world, name);
        if (!scene) continue;
        // The roots are gathered before the wrapper exists: it becomes a root of this scene
        // itself, and reparenting while walking the scene's own list would change that list
        // underfoot.
        std::vector<engine::GameObject*> roots;
        for (const auto& root : scene->RootObjects())
            if (root->IsAlive()) roots.push_back(root.get());
        engine::GameObject* wrapper = world.CreateObject(scene->Name());
        // The comparison is with the name as listed, so mainScene must be given in the same form,
        // path or plain name. Without a host the roots are still wrapped, but nothing can toggle
        // them.
        if (host) host->AddSceneTogglable(*wrapper, name == mainScene);
        // Done before the roots are attached, so parent and children belong to the same scene.
        world.MoveObjectToScene(wrapper, *scene);
        for (engine::GameObject* root : roots) root->SetParent(wrapper, true);
    }
}

}  // namespace Root
