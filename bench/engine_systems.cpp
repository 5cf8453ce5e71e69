// Loading, unloading and drawing many sprite objects: each renderer joins and leaves the
// render system's list as it is enabled and disabled, so these should cost the same per
// object at any count. Each figure comes with its ratio to plain components measured in
// the same iterations.
#include <benchmark/benchmark.h>

#include <chrono>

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

void Setup() {
    RegisterEngineComponents();
    Paths::SetDataFolder(GAME_BENCH_DATA_DIR);
}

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
        RenderSystem::Of(world);
        auto start = Clock::now();
        Fill(world, n, true);
        double s = Seconds(start);
        sprites += s;
        state.SetIterationTime(s);
    }
    Report(state, sprites, plain);
}
BENCHMARK(BM_LoadSprites)->Arg(500)->Arg(5000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UnloadSprites(benchmark::State& state) {
    Setup();
    const int n = static_cast<int>(state.range(0));
    double sprites = 0, plain = 0;
    for (auto _ : state) {
        {
            World world;
            Scene& scene = Fill(world, n, false);
            auto start = Clock::now();
            world.UnloadScene(&scene);
            plain += Seconds(start);
        }
        World world;
        RenderSystem::Of(world);
        Scene& scene = Fill(world, n, true);
        auto start = Clock::now();
        world.UnloadScene(&scene);
        double s = Seconds(start);
        sprites += s;
        state.SetIterationTime(s);
    }
    Report(state, sprites, plain);
}
BENCHMARK(BM_UnloadSprites)->Arg(500)->Arg(5000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond);

// One frame's draw list over n sprites and one camera.
void BM_SpriteFrame(benchmark::State& state) {
    Setup();
    const int n = static_cast<int>(state.range(0));
    World world;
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

}  // namespace
