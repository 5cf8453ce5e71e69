// Loading, unloading and drawing many sprite objects: each renderer joins and leaves the
// render system's list as it is enabled and disabled, so these should cost the same per
// object at any count. Each figure comes with its ratio to plain components measured in
// the same iterations. After the runs the median of each load and unload figure is printed
// with the ratio of 50,000 objects to 5,000; a ratio above 12 fails the run. The frame's cost
// per sprite is printed at each count with its ratio to the cost at 5,000 sprites of the
// same run: it should stay flat, and more than twice it fails the run.
//
// Unloading is timed from a cold cache, so that every count starts from the same state.
// Straight after building, the 5,000 objects (about 3.5 MB) still sit in the last-level cache
// and the 50,000 (35 MB) cannot: that ratio shows the size of the cache rather than how the
// work grows. It is printed as BM_UnloadSpritesJustBuilt and not checked.
#include <benchmark/benchmark.h>
#include "MeasuredRuns.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/app/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct Plain : Component {
    float value = 0;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// A scene of n objects, each with one sprite renderer (or one plain component).
Scene& Fill(World& world, int n, bool sprites) {
    Scene& scene = world.CreateScene("bench");
    world.SetActiveScene(&scene);
    for (int i = 0; i < n; ++i) {
        GameObject* o = world.CreateObject("o");
        if (sprites) {
            o->GetTransform().SetPosition({static_cast<float>(i % 200) * 0.05f - 5, static_cast<float>(i / 200 % 200) * 0.05f - 5, 0});
            o->AddComponent<SpriteRenderer>()->sprite.texture = "art/ui/star.png";
        } else {
            o->AddComponent<Plain>();
        }
    }
    return scene;
}

void Setup() { RegisterEngineComponents(); }

// Sprites read their textures from the world's data folder.
void UseBenchData(World& world) { Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR); }

void Report(benchmark::State& state, double sprites, double plain) {
    const double objects = static_cast<double>(state.iterations()) * static_cast<double>(state.range(0));
    state.counters["ns_per_object"] = sprites * 1e9 / objects;
    state.counters["plain_ns_per_object"] = plain * 1e9 / objects;
    state.counters["x_plain"] = plain > 0 ? sprites / plain : 0;
}

void BM_LoadSprites(benchmark::State& state) {
    Setup();
    const int n = static_cast<int>(state.range(0));
    double sprites = 0, plain = 0;
    for (auto _ : state) {
        {
            World world;
            auto start = Clock::now();
            Fill(world, n, false);
            plain += Seconds(start);
        }
        World world;
        UseBenchData(world);
        RenderSystem::Of(world);
        auto start = Clock::now();
        Fill(world, n, true);
        double s = Seconds(start);
        sprites += s;
        state.SetIterationTime(s);
    }
    Report(state, sprites, plain);
}
// Five repetitions: the machine may be busy with other work, and the median counts.
BENCHMARK(BM_LoadSprites)->Arg(500)->Arg(5000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

// Reads a buffer twice the size of the last-level cache, so that what was built before it
// has left every cache.
void EvictCaches() {
    static const std::vector<long> junk = [] {
        long bytes = sysconf(_SC_LEVEL3_CACHE_SIZE);
        if (bytes <= 0) bytes = 32L << 20;
        return std::vector<long>(static_cast<size_t>(2 * bytes) / sizeof(long), 1);
    }();
    long sum = 0;
    for (size_t k = 0; k < junk.size(); k += 64 / sizeof(long)) sum += junk[k];
    benchmark::DoNotOptimize(sum);
}

void UnloadSprites(benchmark::State& state, bool cold) {
    Setup();
    const int n = static_cast<int>(state.range(0));
    double sprites = 0, plain = 0;
    for (auto _ : state) {
        {
            World world;
            Scene& scene = Fill(world, n, false);
            if (cold) EvictCaches();
            auto start = Clock::now();
            world.UnloadScene(&scene);
            plain += Seconds(start);
        }
        World world;
        UseBenchData(world);
        RenderSystem::Of(world);
        Scene& scene = Fill(world, n, true);
        if (cold) EvictCaches();
        auto start = Clock::now();
        world.UnloadScene(&scene);
        double s = Seconds(start);
        sprites += s;
        state.SetIterationTime(s);
    }
    Report(state, sprites, plain);
}
void BM_UnloadSprites(benchmark::State& state) { UnloadSprites(state, true); }
void BM_UnloadSpritesJustBuilt(benchmark::State& state) { UnloadSprites(state, false); }
// Set counts of iterations: each one reads the cache-sized buffer, and left to itself the
// library would run thousands of the small ones.
BENCHMARK(BM_UnloadSprites)->Arg(500)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_UnloadSprites)->Arg(5000)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_UnloadSprites)->Arg(50000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_UnloadSpritesJustBuilt)->Arg(500)->Arg(5000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

// One frame's draw list over n sprites and one camera.
void BM_SpriteFrame(benchmark::State& state) {
    Setup();
    const int n = static_cast<int>(state.range(0));
    World world;
    UseBenchData(world);
    RenderSystem& rs = RenderSystem::Of(world);
    rs.SetScreenSize({2048, 1024});
    Fill(world, n, true);
    GameObject* cam = world.CreateObject("Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    world.Step(1.0f / 60);
    for (auto _ : state) {
        rs.Build();
        benchmark::DoNotOptimize(rs.GetDrawList().items.data());
    }
    state.counters["ns_per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["items"] = static_cast<double>(rs.GetDrawList().items.size());
}
BENCHMARK(BM_SpriteFrame)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

constexpr int kSmall = 5000, kLarge = 50000;
constexpr double kMostRatio = 12;
// Timed with the small scene still in the cache: printed, not checked (see the top).
constexpr std::string_view kNotChecked = "BM_UnloadSpritesJustBuilt";
constexpr double kMostPerSpriteRatio = 2;

// Shows every run as the console does and keeps, per benchmark and count, the time per
// iteration of each repetition and its ratio to plain components.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        ForEachMeasuredRun(runs, [&](const MeasuredRun& measured) {
            const Run& run = measured.run;
            if (measured.base == "BM_SpriteFrame") {
                if (auto it = run.counters.find("ns_per_sprite"); it != run.counters.end())
                    perSprite_[measured.size].push_back(it->second.value * 1e9);  // the counter is in seconds
                return;
            }
            Figures& f = figures_[measured.base][measured.size];
            f.milliseconds.push_back(run.GetAdjustedRealTime());
            if (auto it = run.counters.find("x_plain"); it != run.counters.end()) f.xPlain.push_back(it->second.value);
        });
    }
    // Prints the table; false when a figure grew by more than kMostRatio.
    bool PrintRatios() const {
        bool linear = true;
        std::printf("\n%-26s %12s %12s %12s %8s %14s\n", "median of runs", "500 (ms)", "5,000 (ms)", "50,000 (ms)",
                    "ratio", "x plain 50,000");
        for (const auto& [base, bySize] : figures_) {
            auto at = [&](int size) {
                auto it = bySize.find(size);
                return it == bySize.end() ? 0.0 : Median(it->second.milliseconds);
            };
            auto large = bySize.find(kLarge);
            const double small = at(kSmall), ratio = small > 0 ? at(kLarge) / small : 0;
            const bool ok = ratio > 0 && ratio <= kMostRatio, checked = base != kNotChecked;
            if (checked) linear = linear && ok;
            std::printf("%-26s %12.3f %12.3f %12.3f %8.2f %14.2f%s\n", base.c_str(), at(500), small, at(kLarge), ratio,
                        large == bySize.end() ? 0.0 : Median(large->second.xPlain),
                        !checked ? "  (not checked)" : ok ? "" : "  NOT LINEAR");
        }
        return PrintSpriteFrame() && linear;
    }

private:
    bool PrintSpriteFrame() const {
        auto at = [&](int size) {
            auto it = perSprite_.find(size);
            return it == perSprite_.end() ? 0.0 : Median(it->second);
        };
        const double base = at(kSmall);
        if (base <= 0) return true;  // not run (filtered out)
        std::printf("\n%-18s %12s %12s %12s %14s\n", "frame per sprite", "500 (ns)", "5,000 (ns)", "50,000 (ns)",
                    "50,000 / 5,000");
        const double ratio = at(kLarge) / base;
        const bool flat = ratio > 0 && ratio <= kMostPerSpriteRatio;
        std::printf("%-18s %12.1f %12.1f %12.1f %14.2f%s\n", "BM_SpriteFrame", at(500), base, at(kLarge), ratio,
                    flat ? "" : "  NOT FLAT");
        return flat;
    }
    struct Figures {
        std::vector<double> milliseconds, xPlain;
    };
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        const size_t mid = v.size() / 2;
        return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
    }
    std::map<std::string, std::map<int, Figures>> figures_;
    std::map<int, std::vector<double>> perSprite_;  // ns per sprite of each run, by count
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintRatios() ? 0 : 1;
}
