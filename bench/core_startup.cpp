// Start-up from scene "base" to GameLoaded, headless, on the sample data.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "boot/CoreComponents.h"
#include "boot/ROOT_MainManager.h"
#include "core/Reach.h"
#include "engine/io/Paths.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"

namespace {

// Times a complete start-up per iteration: the save folder is cleared, a new world loads the
// scene, and frames are stepped until the main manager reports the game as loaded. The save folder
// sits in the system's temporary directory and is removed again at the end. The frame count is
// reported beside the time.
void BM_StartUpToGameLoaded(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / "bench_core_startup";
    Root::RegisterCoreComponents();
    for (auto _ : state) {
        std::filesystem::remove_all(save);
        Mechanics::MechanicsConnector::Init();
        {
            // The inner block destroys the world before the next iteration removes the save
            // folder.
            engine::World world;
            engine::Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
            engine::Paths::Of(world).SetSaveFolder(save);
            engine::SceneFiles::Of(world).SetSceneFolder(std::filesystem::path(GAME_BENCH_DATA_DIR) / "scenes");
            engine::SceneFiles::Of(world).LoadScene("base", engine::LoadSceneMode::Single);
            Root::ROOT_MainManager* main = nullptr;
            int frames = 0;
            // Sheet files are read on worker threads; a frame that finds them pending yields.
            for (; frames < 100000 && !(main && main->GameLoaded); ++frames) {
                world.Step(1.0f / 60.0f);
                // Looked up after every step, since it stays null until the manager can be
                // reached. The cap of 100000 frames ends a start-up that never finishes.
                main = Root::Reach<Root::ROOT_MainManager>();
                if (!(main && main->MainSheetsLoaded)) std::this_thread::yield();
            }
            if (!main || !main->GameLoaded) state.SkipWithError("start-up did not reach GameLoaded");
            state.counters["frames"] = frames;
        }
    }
    std::filesystem::remove_all(save);
}
BENCHMARK(BM_StartUpToGameLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
