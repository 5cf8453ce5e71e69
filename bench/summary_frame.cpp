// One frame of the level summary, headless drawing included: the shipped popup of the base
// scene plays its sequence (stars, comet, diamond drops, characters) on its unscaled clock
// while 30 flying rewards cross the screen to the currency counter, and the frame's draw list
// is built. The summary is shown again every five seconds, so every frame measured is one of
// a running sequence. The flights are 30 diamond images moved along their arcs each frame:
// the flying canvas's own flights come with the reward screens. Aim: under 1 ms (Release).
// Run with repetitions; the median is printed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "progress/LevelRewardData.h"
#include "screens/ROOT_SummaryManager.h"
#include "screens/ROOT_SummaryPopup.h"
#include "support/SummaryScene.h"
#include "ui/Image.h"
#include "ui/ROOT_UIManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFlights = 30;
constexpr int kShowEvery = 300;  // frames

Root::LevelRewardData ThreeStars() {
    Root::LevelRewardData data(480);
    for (int i = 0; i < 3; ++i) data.MainRewards.push_back({"SummaryStar", 1, true, i > 0, nullptr});
    data.CoinsGathered = 2;
    return data;
}

struct Flight {
    engine::GameObject* object = nullptr;
    engine::Vec2 from, to;
    float t = 0, speed = 1;
};

void BM_SummaryFrameWith30Flights(benchmark::State& state) {
    Root::RegisterCoreComponents();
    engine::Paths::SetDataFolder(GAME_BENCH_DATA_DIR);
    engine::World world;
    engine::RenderSystem& render = engine::RenderSystem::Of(world);
    render.SetScreenSize({2048, 1152});
    if (!engine::SceneFiles::Of(world).LoadSceneFromJson("summary", testsupport::SummaryScene(GAME_BENCH_DATA_DIR), "base.json (summary)",
                                                         engine::LoadSceneMode::Additive)) {
        state.SkipWithError("the summary objects did not load");
        return;
    }
    world.Step(kDt);
    Root::ROOT_UIManager* ui = Root::ROOT_UIManager::Current();
    auto* popup = ui ? dynamic_cast<Root::ROOT_SummaryPopup*>(ui->summaryPopup.Get()) : nullptr;
    auto* manager = world.FindObjectOfType<Root::ROOT_SummaryManager>();
    if (!popup || !manager) {
        state.SkipWithError("no summary popup or manager");
        return;
    }
    popup->Init();
    manager->Init();
    // The flights fly above the popup, from the reward rows to the top-right counter.
    engine::GameObject* layer = world.CreateObject("FlyingCanvasOnTop", popup->gameObject(), true);
    std::vector<Flight> flights;
    for (int i = 0; i < kFlights; ++i) {
        engine::GameObject* object = world.CreateObject("Flying" + std::to_string(i), layer, true);
        object->GetRectTransform()->SetSizeDelta({72, 72});
        auto* image = object->AddComponent<Root::Image>();
        image->sprite.texture = "art/ui/summary/diamond.png";
        image->raycastTarget = false;
        flights.push_back({object, {-400.0f + 28.0f * static_cast<float>(i), -300}, {900, 500},
                           static_cast<float>(i) / kFlights, 0.8f + 0.01f * static_cast<float>(i)});
    }
    world.GetTime().SetTimeScale(0);  // the open popup holds the game clock
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kShowEvery == 0) manager->ShowSummaryPopup(ThreeStars());
        for (Flight& f : flights) {
            f.t += kDt * f.speed;
            if (f.t > 1) f.t -= 1;
            // Peak to the side, as reward flights arc.
            const float side = std::sin(f.t * 3.14159265f) * 260;
            const engine::Vec2 at = f.from + (f.to - f.from) * f.t;
            f.object->GetRectTransform()->SetAnchoredPosition({at.x + side, at.y});
        }
        world.Step(kDt);
        render.Build();
        benchmark::DoNotOptimize(render.GetDrawList().items.data());
    }
    state.counters["items"] = static_cast<double>(render.GetDrawList().items.size());
}
BENCHMARK(BM_SummaryFrameWith30Flights)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);  // mean, median and spread of the five runs

}  // namespace
