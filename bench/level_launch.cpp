// From PlayLevel to GameplayStarted for level 4_1 of the sample data, after a headless
// start-up. The authored fades and loading waits are game and real time, which a headless
// world advances by its frame time; frames of a third of a second pass them in a few frames,
// so what is measured is the work of the road itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "core/ROOT_EventManager.h"
#include "boot/CoreComponents.h"
#include "boot/ROOT_MainManager.h"
#include "core/CONSTANTS.h"
#include "core/Reach.h"
#include "engine/core/World.h"
#include "engine/io/FileRequest.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"

namespace {

constexpr float kFrame = 1.0f / 3.0f;

void BM_PlayLevelToGameplayStarted(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / "bench_level_launch";
    Root::RegisterCoreComponents();
    std::filesystem::remove_all(save);
    Mechanics::MechanicsConnector::Init();
    {
        engine::World world;
        engine::FileRequest::SetSynchronous(world, true);
        engine::Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
        engine::Paths::Of(world).SetSaveFolder(save);
        engine::SceneFiles::Of(world).SetSceneFolder(std::filesystem::path(GAME_BENCH_DATA_DIR) / "scenes");
        engine::SceneFiles::Of(world).LoadScene("base", engine::LoadSceneMode::Single);
        Root::ROOT_MainManager* main = nullptr;
        for (int frames = 0; frames < 100000 && !(main && main->GameLoaded); ++frames) {
            world.Step(1.0f / 60.0f);
            main = Root::Reach<Root::ROOT_MainManager>();
        }
        Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
        if (!main || !main->GameLoaded || !hub) {
            state.SkipWithError("start-up did not reach GameLoaded");
        } else {
            bool started = false;
            hub->GameplayStarted.Add([&started](const std::string&) { started = true; });
            for (auto _ : state) {
                started = false;
                main->TryPlayLevel("4_1");
                int frames = 0;
                for (; frames < 600 && !started; ++frames) world.Step(kFrame);
                if (!started) {
                    state.SkipWithError("the level's gameplay did not start");
                    break;
                }
                state.counters["frames"] = frames;
            }
        }
    }
    std::filesystem::remove_all(save);
}
BENCHMARK(BM_PlayLevelToGameplayStarted)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
