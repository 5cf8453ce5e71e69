// Per-item costs of the engine core: the update loop, routines and scene loading.
#include <benchmark/benchmark.h>

#include "engine/app/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"

namespace {

// Measures the engine's basic loops by item count: component updates, resuming and starting
// routines, and loading a scene from JSON text. Small components and routines with almost no work
// of their own stand in for game code, so the time is mostly the engine's. The bare virtual calls
// give a floor to hold the update loop against.
struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Plain : engine::Component {
    float value = 0;
};

void RegisterOnce() {
    engine::RegisterEngineComponents();
    auto& r = engine::ComponentRegistry::Global();
    // The library may call a benchmark function several times while it settles the iteration
    // count, so the type is registered only if it is not found yet. The member pointer ties the
    // JSON key "value" to the field.
    if (!r.Find("BenchPlain")) r.Register<Plain>("BenchPlain").Field("value", &Plain::value);
}

// One frame over N objects that each carry one updating component.
void BM_FrameUpdatingComponents(benchmark::State& state) {
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) world.CreateObject("o")->AddComponent<Ticker>();
    // One frame before timing, so that work done only on a component's first frame is not
    // measured.
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    // A rate that is inverted gives seconds per component: 10,000 components in 50 microseconds
    // show as 5 ns.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same loop as bare virtual calls, for comparison.
void BM_BareVirtualCalls(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Ticker>> items;
    for (int i = 0; i < n; ++i) items.push_back(std::make_unique<Ticker>());
    // Calling through base pointers keeps the virtual dispatch that this loop is meant to show.
    std::vector<engine::Component*> ptrs;
    for (auto& t : items) ptrs.push_back(t.get());
    for (auto _ : state)
        for (engine::Component* c : ptrs) c->Update();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BareVirtualCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Never ends, so the same N routines are waiting again after each resume and every iteration has
// equal work.
engine::Routine Waiter() {
    while (true) co_await engine::NextFrame{};
}

// Resuming N routines that each wait for the next frame.
void BM_ResumeRoutines(benchmark::State& state) {
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    auto* host = world.CreateObject("host")->AddComponent<Plain>();
    for (int i = 0; i < n; ++i) host->StartRoutine(Waiter());
    // Runs the scheduler's frame waits directly, leaving out the rest of a world step.
    for (auto _ : state) world.GetScheduler().RunFrameWaits();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

engine::Routine Short() { co_await engine::NextFrame{}; }

// Starting N routines (each runs to its first wait) and letting them end.
void BM_StartRoutines(benchmark::State& state) {
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    auto* host = world.CreateObject("host")->AddComponent<Plain>();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) host->StartRoutine(Short());
        // Resumes each routine past its only wait, so it ends here and none pile up from one
        // iteration to the next.
        world.GetScheduler().RunFrameWaits();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StartRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Loading a scene of N objects (each with a transform and one component with a field).
void BM_LoadScene(benchmark::State& state) {
    RegisterOnce();
    const int n = static_cast<int>(state.range(0));
    nlohmann::json objects = nlohmann::json::array();
    // Every group is one parent and nine children: 5000 objects are 500 parents and 4500 children.
    // n should be a multiple of 10, or fewer objects are built than SetItemsProcessed counts.
    for (int i = 0; i < n / 10; ++i) {
        nlohmann::json parent = {{"name", "group" + std::to_string(i)},
                                 {"transform", {{"position", {i, 0, 0}}}},
                                 {"components", {{{"type", "BenchPlain"}, {"value", i}}}}};
        for (int j = 0; j < 9; ++j)
            parent["children"].push_back({{"name", "item" + std::to_string(j)},
                                          {"transform", {{"position", {0, j, 0}}, {"scale", {1, 1}}}},
                                          {"components", {{{"type", "BenchPlain"}, {"value", j}}}}});
        objects.push_back(parent);
    }
    std::string text = nlohmann::json{{"objects", objects}}.dump();
    for (auto _ : state) {
        // Each load starts in an empty world; making and destroying that world is part of the
        // time.
        engine::World world;
        auto doc = nlohmann::json::parse(text);  // parsing is part of a load
        benchmark::DoNotOptimize(engine::SceneFiles::Of(world).LoadSceneFromJson("bench", doc, "bench.json", engine::LoadSceneMode::Single));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoadScene)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
