// One frame with the debug control panel open, headless drawing included: the base scene's
// debug tools (their canvas, the panel's rows of buttons and fields, the tab row, the templates
// and the "LOG" popup) initialised as at start-up and the panel shown with key D, so every frame
// measured runs the per-frame key check, the panel's button states, its layout and its draw list.
// Aim: under 1 ms (Release).
// Run with repetitions; the median is printed.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "boot/CoreComponents.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "debug/ROOT_CommonDebugPanel.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The base scene's camera, its debug tools and the debug component that points at them.
nlohmann::json DebugToolsScene() {
    std::ifstream file(std::string(GAME_BENCH_DATA_DIR) + "/scenes/base.json");
    const nlohmann::json base = nlohmann::json::parse(file);
    nlohmann::json objects = nlohmann::json::array();
    for (const nlohmann::json& object : base["objects"]) {
        const std::string name = object.value("name", "");
        if (name == "Main Camera" || name == "DebugTools") objects.push_back(object);
        if (name != "MainManager") continue;
        nlohmann::json manager = {{"name", "MainManager"}, {"components", nlohmann::json::array()}};
        for (const nlohmann::json& component : object["components"])
            if (component.value("type", "") == "ROOT_DebugManager" || component.value("type", "") == "ROOT_EventManager")
                manager["components"].push_back(component);
        objects.push_back(manager);
    }
    return {{"objects", objects}};
}

void BM_FrameWithTheControlPanelOpen(benchmark::State& state) {
    Root::RegisterCoreComponents();
    engine::World world;
    engine::Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
    engine::RenderSystem& render = engine::RenderSystem::Of(world);
    render.SetScreenSize({2048, 1152});
    if (!engine::SceneFiles::Of(world).LoadSceneFromJson("debug", DebugToolsScene(), "base.json (debug tools)",
                                                         engine::LoadSceneMode::Additive)) {
        state.SkipWithError("the debug tools did not load");
        return;
    }
    Root::Reach<Root::Switches>().DebugMode(true);
    Root::ROOT_DebugTools* tools = Root::Reach<Root::ROOT_DebugTools>();
    Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
    if (!tools || !hub || !tools->debugControl) {
        state.SkipWithError("no debug tools, hub or control panel");
        return;
    }
    tools->Init();
    hub->OnContentLoaded("1_1");
    engine::Input::Of(world).Script().Key("D");
    world.Step(kDt);
    world.Step(kDt);
    if (!tools->debugControl->GetGameObject().ActiveInHierarchy()) {
        state.SkipWithError("key D did not open the control panel");
        return;
    }
    for (auto _ : state) {
        world.Step(kDt);
        render.Build();
        benchmark::DoNotOptimize(render.GetDrawList().items.data());
    }
    state.counters["items"] = static_cast<double>(render.GetDrawList().items.size());
}
BENCHMARK(BM_FrameWithTheControlPanelOpen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);  // mean, median and spread of the five runs

}  // namespace
