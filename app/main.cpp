#include "boot/CoreComponents.h"
#include "boot/DebugStart.h"
#include "boot/ROOT_MainManager.h"
#include "core/AutoplayMinigamePlayer.h"
#include "core/DebugLaunch.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Services.h"
#include "debug/AutoplayMinigames.h"
#include "debug/LaunchAutoplay.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/app/Runner.h"
#include "engine/app/WindowRenderer.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "publishing/qmsdk/QuillmoorSDK.h"

namespace {

// The app root lives in this scene; it runs the whole start-up.
constexpr const char* kStartScene = "base";

}  // namespace

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    if (auto exit = engine::ParseCommandLine(argc, argv, options)) return *exit;

    auto boot = [&](engine::World& world) {
        // What the command line asks for belongs to the run's world.
        // A level to play directly goes the debug-level road, in debug mode for this run.
        if (!options.level.empty()) {
            Root::Service<Root::DebugStart>().level = options.level;
            Root::Service<Root::DebugStart>().debugModeForLevel = true;
        }
        // The debug manager switches the autoplay on when the main configuration starts it.
        Root::DebugLaunch& launch = Root::Service<Root::DebugLaunch>();
        launch.autoplay = options.autoplay;
        // The command line stands in for the debug panel's levels field.
        launch.levels = options.autoplayLevels;
        launch.startLevels = &Root::LaunchAutoplay::Start;
        // With the autoplay on, minigames play themselves too.
        Root::Service<Root::AutoplayMinigamePlayer>().play = &Root::AutoplayMinigames::Play;
        // A scripted run answers the first-run popups itself.
        Root::Service<Root::FirstRunAnswers>().leftToScript = !options.inputScript.empty();
        // The publisher's manager waits, switched off, beside the default one on the config
        // object; this run puts it in the default's place.
        if (options.publishing == "standin") Root::ROOT_ConfigManager::PublishingAtLaunch() = "QuillmoorPublishingManager";
        if (!options.publishingLibrary.empty()) qmsdk::QuillmoorSDK::useLibrary(options.publishingLibrary);
        Root::RegisterCoreComponents();
        // A broken start scene is a start-up failure like any later one: the run goes on to
        // show it and ends with status 1.
        if (options.scene.empty()) {
            Root::ROOT_MainManager::LoadBaseScene(world, kStartScene);
            return true;
        }
        if (!engine::SceneFiles::Of(world).LoadScene(options.scene, engine::LoadSceneMode::Single)) {
            engine::Log::Error("Scene '" + options.scene + "' could not be loaded");
            return false;
        }
        return true;
    };
    return engine::Runner::Run(options, boot, [] { return std::make_unique<engine::WindowRenderer>(); });
}
