// One frame of every minigame kind as its template ships, each started by itself (no popup)
// and left waiting for the player: the world's step and the run's tick, drawing left out (the
// camera culls every layer). A run that ends by itself in the loop (a timer) is started again
// outside the timing. Not here: the go-to, which has no template of its own and ticks the
// level's actors, and the hack-and-slash, whose template has no operative until a level lends
// it one (minigame_search_frame plays its fight). Aim: under 0.1 ms a frame for each.
#include <benchmark/benchmark.h>

#include <string>

#include "boot/CoreComponents.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "minigames/ROOT_Minigame.h"

namespace {

constexpr float kFrame = 1.0f / 60;

const char* const kTemplates[] = {
    "Minigame_Trace",        "Minigame_DragAndDrop",       "Minigame_SortItems",      "Minigame_ClickButton",
    "Minigame_PUMP",         "Minigame_QTE",               "Minigame_STRUGGLE",       "Minigame_Slide",
    "Minigame_CorrectColorOrder", "Minigame_ButtonSequence", "Minigame_Aim",          "Minigame_Slider",
    "Minigame_Gears",        "Minigame_BuildPath",         "Minigame_RotatePuzzle",   "Minigame_Search",
    "Minigame_SearchDifferences", "Minigame_Choose",
};

void Start(Root::ROOT_Minigame& game) {
    game.Init(Root::MinigameParameters{});
    if (!game.IsActive) game.OnStart();
}

void BM_MinigameFrame(benchmark::State& state, const std::string& templateName) {
    engine::World world;
    engine::RegisterEngineComponents();
    Root::RegisterCoreComponents();
    engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
    engine::RenderSystem::Of(world).SetScreenSize({1024, 768});
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 3.84f;
    camera->cullingMask = 0;
    engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(world, templateName);
    if (!object) {
        state.SkipWithError(("no template " + templateName).c_str());
        return;
    }
    object->SetActive(false);
    world.Step(kFrame);
    auto* game = object->GetComponent<Root::ROOT_Minigame>();
    if (!game) {
        state.SkipWithError(("no minigame in " + templateName).c_str());
        return;
    }
    game->minigameWithoutPopup = true;
    Start(*game);
    int restarts = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        game->OnUpdate(kFrame);
        if (game->finished) {
            state.PauseTiming();
            Start(*game);
            ++restarts;
            state.ResumeTiming();
        }
    }
    state.counters["restarts"] = restarts;
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const char* name : kTemplates)
        benchmark::RegisterBenchmark((std::string("BM_MinigameFrame/") + name).c_str(), BM_MinigameFrame, std::string(name))
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
