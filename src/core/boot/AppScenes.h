#pragma once
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class World;
}

namespace Root {

// The app states' scene loads: scenes loaded additively without a loading bar, and unloads
// that nobody waits for.
class AppScenes {
public:
    static inline const std::string MainSceneName = "main";

    static bool IsSceneInLoadedList(const engine::World& world, const std::string& name);
    // Loads the scene additively unless it is loaded; a scene that cannot be read is reported
    // by the loader and the caller goes on.
    static engine::Routine LoadSceneWithoutBar(engine::World& world, std::string name);
    // What the main menu and the map do on entry: save the profile, clear the last content (all
    // of it unless the main scene stays), forget the cutscene to continue, load the main scene
    // and announce that no content is loaded.
    static engine::Routine EnterMainScene(engine::World& world);
    // Starts unloading the scene when it is loaded.
    static void StartUnload(engine::World& world, const std::string& name);
};

}  // namespace Root
