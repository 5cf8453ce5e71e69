// One frame of the level summary, headless drawing included: the shipped popup of the base
// scene plays its sequence (stars, comet, diamond drops, characters) on its unscaled clock
// while 30 flying rewards cross the screen to the currency counter, and the frame's draw list
// is built. The summary is shown again every five seconds, so every frame measured is one of
// a running sequence. The flights are the game's own: 30 coins at a time launched by the flying
// canvas above the popups (ROOT_FlyingCanvas.FlyItem, each a ROOT_FlyingObject on its arc with
// its clip), from the reward rows to the popup's currency label; each that lands is replaced.
// Aim: under 1 ms (Release).
// Run with repetitions; the median is printed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "progress/LevelRewardData.h"
#include "screens/ROOT_SummaryCurrencyLabel.h"
#include "screens/ROOT_SummaryManager.h"
#include "screens/ROOT_SummaryPopup.h"
#include "support/SummaryScene.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_FlyingObject.h"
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

void BM_SummaryFrameWith30Flights(benchmark::State& state) {
    Root::RegisterCoreComponents();
    engine::World world;
    engine::Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
    engine::RenderSystem& render = engine::RenderSystem::Of(world);
    render.SetScreenSize({2048, 1152});
    if (!engine::SceneFiles::Of(world).LoadSceneFromJson("summary", testsupport::SummaryScene(GAME_BENCH_DATA_DIR, {}, true), "base.json (summary)",
                                                         engine::LoadSceneMode::Additive)) {
        state.SkipWithError("the summary objects did not load");
        return;
    }
    world.Step(kDt);
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    auto* popup = ui ? dynamic_cast<Root::ROOT_SummaryPopup*>(ui->summaryPopup.Get()) : nullptr;
    auto* manager = world.FindObjectOfType<Root::ROOT_SummaryManager>();
    if (!popup || !manager) {
        state.SkipWithError("no summary popup or manager");
        return;
    }
    popup->Init();
    manager->Init();
    Root::ROOT_FlyingCanvas* flying = ui->flyingCanvasOnTop.Get();
    engine::GameObject* coin = flying ? flying->_template.Get() : nullptr;
    engine::GameObject* label = popup->premiumCurrencyLabel.Get() ? popup->premiumCurrencyLabel->gameObject() : nullptr;
    engine::GameObject* rows = popup->BonusRewardsParent();
    if (!coin || !label || !rows) {
        state.SkipWithError("no flying canvas, coin template, currency label or reward row");
        return;
    }
    int inFlight = 0, launched = 0;
    auto launch = [&] {
        // Spread along the rows, as a row of rewards pays out.
        const engine::Vec3 from = rows->GetTransform().Position() + engine::Vec3{static_cast<float>(launched % 10) * 0.2f - 1, 0, 0};
        if (flying->FlyItem(coin, Root::FlyingObjectType::Coin, from, label->GetTransform().Position(), {},
                            [&inFlight] { --inFlight; })) {
            ++inFlight;
            ++launched;
        }
    };
    world.GetTime().SetTimeScale(0);  // the open popup holds the game clock
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kShowEvery == 0) manager->ShowSummaryPopup(ThreeStars());
        for (int tries = 0; inFlight < kFlights && tries < kFlights; ++tries) launch();
        world.Step(kDt);
        render.Build();
        benchmark::DoNotOptimize(render.GetDrawList().items.data());
    }
    state.counters["items"] = static_cast<double>(render.GetDrawList().items.size());
    state.counters["inFlight"] = inFlight;
    state.counters["launched"] = launched;
}
BENCHMARK(BM_SummaryFrameWith30Flights)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);  // mean, median and spread of the five runs

}  // namespace
