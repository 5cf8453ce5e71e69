// One cascade on the duel's largest board, 12 by 12: a swap that lines up three skulls, the
// clear, the falls and the refills spawned from the tile templates, and every further match
// the new tiles make, until the board rests. Tiles glide home in one frame, so the frames
// measured are the cascade's own work. Aim: under 0.5 ms a cascade ("ms_per_cascade").
#include <benchmark/benchmark.h>

#include <chrono>

#include "Match3BoardScene.h"

namespace {

using Match3Bench::kSize;
using Match3Bench::Scene;

constexpr double kCascadeAimMs = 0.5;

void BM_Match3CascadeWithRefills12x12(benchmark::State& state) {
    Scene scene;
    double seconds = 0;
    long long cascades = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Lay();
        const int turnsBefore = scene.endTurns;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        scene.cascade->FlipPiece({1, kSize - 1}, {1, kSize - 2}, true);
        for (int frame = 0; frame < 1000 && scene.cascade->IsBoardMoving; ++frame, ++frames) scene.world.Step(1.0f / 60.0f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++cascades;
        if (scene.cascade->IsBoardMoving || scene.endTurns != turnsBefore + 1) {
            state.SkipWithError("the cascade did not end the turn once");
            return;
        }
    }
    const double ms = cascades ? seconds * 1000.0 / static_cast<double>(cascades) : 0;
    state.counters["frames"] = cascades ? static_cast<double>(frames) / static_cast<double>(cascades) : 0;
    state.counters["ms_per_cascade"] = ms;
    state.counters["of_aim"] = ms / kCascadeAimMs;
}
BENCHMARK(BM_Match3CascadeWithRefills12x12)->Unit(benchmark::kMillisecond);

}  // namespace
