// Writing 10,000 analytics events as the publisher's manager sends them: one JSON object a
// line (time, event, values in order) appended to analytics.jsonl in the save folder. Each
// event is a "level_played" with its ten values, the largest the game sends.
// Aim: under 50 ms (Release) for the 10,000.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "publishing/QuillmoorPublishingManager.h"

namespace {

void BM_Write10000AnalyticsEvents(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("bench-analytics-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::World world;
    engine::Paths::Of(world).SetSaveFolder(folder);
    auto* manager = world.CreateObject("MainConfig")->AddComponent<Root::QuillmoorPublishingManager>();
    const Root::QuillmoorPublishingManager::AnalyticsValues values = {
        {"episode", "2"},     {"event_achieved", "False"}, {"has_event", "True"},   {"level", "12"},  {"level_type", "regular"},
        {"difficulty", "medium"}, {"score", "1250"},       {"stars_achieved", "2"}, {"won", "True"}, {"mouse_found", "False"}};
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) manager->SendAnalyticsEvent("level_played", values);
        state.PauseTiming();
        std::ofstream(folder / "analytics.jsonl", std::ios::trunc);  // the SDK keeps its file open
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Write10000AnalyticsEvents)->Unit(benchmark::kMillisecond);

}  // namespace
