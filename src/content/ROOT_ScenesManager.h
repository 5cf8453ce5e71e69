#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneOperation;
class World;
}  // namespace engine

namespace Root {

class LocationsSheet;

// Every scene the game adds beside the app scene "base" goes through here, always additively:
// the configuration and spawned-objects scenes, the screens' scenes and a content's scenes.
// Keeps the temporary scenes (those of the current screen or content, dropped together) and
// answers which location scene a content id plays in.
class ROOT_ScenesManager : public engine::Component {
public:
    using SceneOperations = std::vector<std::shared_ptr<engine::SceneOperation>>;

    // The temporary scenes loaded through here, oldest first: the scene name, or, when the scene
    // came from a content bundle, the scene path the bundle reports. Added when a load starts.
    std::vector<std::string> loadedScenes;

    // False until LoadConfigScene has run; then whether the configuration scene is loaded.
    bool IsConfigSceneLoaded() const { return isConfigSceneLoaded_; }

    bool IsSceneInLoadedList(const std::string& sceneName) const;
    // The world holds a scene of that name that has finished loading.
    bool IsSceneLoaded(const std::string& sceneName) const;
    // The location scene of a level id or game cutscene, "" when none: the main Locations sheet
    // first, then the connected mechanic's; a game cutscene plays in the configured scene.
    std::string GetSceneForContent(const std::string& contentID) const;
    // The same over given sheets (either may be null; the mechanic's only when one is connected).
    static std::string GetSceneForContent(const std::string& contentID, const LocationsSheet* mainLocations,
                                          const LocationsSheet* mechanicLocations, const std::string& cutscenesSceneName);
    // "" for an empty id, else GetSceneForContent.
    std::string GetMainScene(const std::string& contentID) const;

    // --- Scenes outside the temporary list ---
    engine::Routine LoadConfigScene();
    engine::Routine LoadServicesScene();
    // Loads one scene additively and waits for it; in bundle mode its bundle is opened first.
    engine::Routine LoadScene(std::string sceneName);
    // Unloads the scene when it is loaded and waits; ends at once otherwise.
    engine::Routine UnloadScene(std::string sceneName);
    // Loads "spawned_objects" and makes it the active scene, the one that receives the objects
    // made at run time; renewing it therefore removes them.
    engine::Routine LoadSpawnedObjectsScene();
    engine::Routine UnloadSpawnedObjectsScene();

    // --- Temporary scenes ---
    // One screen scene, loaded as a temporary scene without a loading screen; waits for it.
    engine::Routine LoadSceneWithoutBar(std::string sceneName);
    // Names separated by blanks or line feeds; empty pieces are skipped.
    SceneOperations LoadTemporaryScenes(const std::string& sceneNames);
    // Starts every load at once, in order, and waits for none.
    SceneOperations LoadTemporaryScenes(const std::vector<std::string>& sceneNames);
    // Names the list does not hold are reported and skipped.
    SceneOperations UnloadTemporaryScenes(const std::vector<std::string>& scenesNames);
    // Null when the scene was skipped.
    std::shared_ptr<engine::SceneOperation> UnloadTemporaryScene(const std::string& sceneName);
    engine::Routine UnloadSceneCoroutine(std::string sceneName);
    engine::Routine UnloadScenesCoroutine(std::vector<std::string> scenesNames);
    // Starts the unloads of all temporary scenes, newest first, and empties the list at once.
    SceneOperations GetUnloadTemporaryScenesOperations();
    engine::Routine UnloadCurrentTemporaryScenesCoroutine();

    // Wraps each listed loaded scene's roots under one new object named after the scene that
    // carries a SimpleTogglable; every wrapper but the main scene's starts switched off
    // (applied when the level launcher resets its togglables).
    static void MakeScenesTogglable(engine::World& world, const std::string& mainScene,
                                    const std::vector<std::string>& sceneNames);

private:
    // In bundle mode: the first scene path of the scene's opened bundle, else the name itself.
    std::string ScenePathInOpenedBundle(const std::string& sceneName) const;
    static bool AllDone(const SceneOperations& operations);

    bool isConfigSceneLoaded_ = false;
};

}  // namespace Root
