// One frame of every minigame kind as its template ships, each started by itself (no popup):
// the world's step (contacts included) and the minigame's tick, drawing left out (the camera,
// which the bullets and the token fly out of, culls every layer). Every kind is measured left
// waiting for the player; a run that ends by itself in the loop (a timer) is started again
// outside the timing. The aim and the slider are measured in play too: the aim's gun keeps
// bullets in flight (a shot every fifth frame, unlimited shots) while the circle turns; the
// slider's token slides up from its start, and each time it stops it is sent back and up
// again (a ray every slide). Not here: the go-to, which has no template of its own and ticks
// the level's actors, and the hack-and-slash, whose template has no operative until a level
// lends it one (minigame_search_frame plays its fight). Aim: under 0.1 ms a frame for each.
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
#include "minigames/GunScript.h"
#include "minigames/MinigameAim.h"
#include "minigames/MinigameSlider.h"
#include "minigames/ObjectToCreate.h"
#include "minigames/ROOT_Minigame.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Stage {
    engine::World world;
    engine::GameObject* object = nullptr;

    explicit Stage(const std::string& templateName) {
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
        object = engine::SceneLoader::InstantiateTemplate(world, templateName);
        if (object) object->SetActive(false);
        world.Step(kFrame);
    }
    template <class T>
    T* Start() {
        auto* game = object->GetComponent<T>();
        game->minigameWithoutPopup = true;
        game->Init(Root::MinigameParameters{});
        game->OnStart();
        return game;
    }
};

void BM_AimFrame(benchmark::State& state) {
    Stage stage("Minigame_Aim");
    auto* aim = stage.object->GetComponent<Root::MinigameAim>();
    aim->limitedShots = false;
    aim = stage.Start<Root::MinigameAim>();
    // Goals out of reach: full holders are judged and emptied, and the run never ends.
    for (const auto& goal : aim->whatToCreateObjects) goal->_currentIngredientsCount = 1 << 30;
    aim->afterRestartDelay = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 5 == 0) {
            aim->readyToShoot = true;
            aim->ShootGun();
        }
        stage.world.Step(kFrame);
        aim->OnUpdate(kFrame);
    }
    int flying = 0;
    for (const auto& b : aim->gunScript->_bulletShots) flying += b && b->GetGameObject().ActiveSelf();
    state.counters["bullets_flying_at_end"] = flying;
    state.counters["still_running"] = aim->IsActive ? 1 : 0;
}
BENCHMARK(BM_AimFrame)->Unit(benchmark::kMicrosecond);

void BM_SliderFrame(benchmark::State& state) {
    Stage stage("Minigame_Slider");
    auto* slider = stage.Start<Root::MinigameSlider>();
    int slides = 0;
    for (auto _ : state) {
        if (!slider->sliderScript->Moving) {
            slider->OnMinigameRestart();
            slider->OnUpMiniGame();
            ++slides;
        }
        stage.world.Step(kFrame);
        slider->OnUpdate(kFrame);
    }
    state.counters["slides"] = slides;
}
BENCHMARK(BM_SliderFrame)->Unit(benchmark::kMicrosecond);

const char* const kTemplates[] = {
    "Minigame_Trace",        "Minigame_DragAndDrop",       "Minigame_SortItems",      "Minigame_ClickButton",
    "Minigame_PUMP",         "Minigame_QTE",               "Minigame_STRUGGLE",       "Minigame_Slide",
    "Minigame_CorrectColorOrder", "Minigame_ButtonSequence", "Minigame_Aim",          "Minigame_Slider",
    "Minigame_Gears",        "Minigame_BuildPath",         "Minigame_RotatePuzzle",   "Minigame_Search",
    "Minigame_SearchDifferences", "Minigame_Choose",
};

void StartBare(Root::ROOT_Minigame& game) {
    game.Init(Root::MinigameParameters{});
    if (!game.IsActive) game.OnStart();
}

void BM_MinigameFrame(benchmark::State& state, const std::string& templateName) {
    Stage stage(templateName);
    auto* game = stage.object ? stage.object->GetComponent<Root::ROOT_Minigame>() : nullptr;
    if (!game) {
        state.SkipWithError(("no minigame template " + templateName).c_str());
        return;
    }
    game->minigameWithoutPopup = true;
    StartBare(*game);
    int restarts = 0;
    for (auto _ : state) {
        stage.world.Step(kFrame);
        game->OnUpdate(kFrame);
        if (game->finished) {
            state.PauseTiming();
            StartBare(*game);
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
