#include "core/boot/CoreComponents.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/app/Runner.h"
#include "engine/app/WindowRenderer.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"

namespace {

// The app root lives in this scene; it runs the whole start-up.
constexpr const char* kStartScene = "base";

}  // namespace

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    if (auto exit = engine::ParseCommandLine(argc, argv, options)) return *exit;

    auto boot = [&](engine::World& world) {
        Root::RegisterCoreComponents();
        const std::string scene = options.scene.empty() ? kStartScene : options.scene;
        if (!engine::SceneFiles::Of(world).LoadScene(scene, engine::LoadSceneMode::Single)) {
            engine::Log::Error("Scene '" + scene + "' could not be loaded");
            return false;
        }
        return true;
    };
    return engine::Runner::Run(options, boot, [] { return std::make_unique<engine::WindowRenderer>(); });
}
