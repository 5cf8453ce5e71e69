// Building objects from scene and template files, headless: the sample app scenes, a
// generated 5,000-object scene and 1,000 instances of a template. Each figure comes with
// "x_parse", its ratio to a bare simdjson parse of the same text timed in the same run.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "boot/CoreComponents.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times scene loading, template instancing and the plain reading of scene text, each against a
// simdjson parse measured beforehand on the same text. The two loading paths share a pattern:
// Register fills the component registry, BareParseSeconds gives the yardstick, and each iteration
// makes a new world, points it at its folders with Prepare and clocks only the loading. Those
// seconds go to the library as manual time and are also summed for ReportRatio. The reader
// benchmark needs no world and uses the library's own timing.
const std::filesystem::path DataDir{GAME_BENCH_DATA_DIR};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, not an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Seconds for one bare DOM parse of text, the parser reused as a loader would.
double BareParseSeconds(const std::string& text) {
    simdjson::dom::parser parser;
    // simdjson may read past the end of its input, so the text is copied once into a padded
    // buffer, before the clock starts.
    simdjson::padded_string padded(text);
    int runs = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    do {
        // The clock is read once per 64 parses, so its cost hardly weighs on short texts. Batches
        // repeat until 50 ms have passed: at 10 µs a parse a batch takes 0.64 ms, so 79 batches or
        // 5,056 parses are averaged.
        for (int i = 0; i < 64; ++i) {
            auto doc = parser.parse(padded);
            benchmark::DoNotOptimize(doc);
        }
        runs += 64;
        elapsed = Clock::now() - start;
    } while (elapsed < std::chrono::milliseconds(50));
    return std::chrono::duration<double>(elapsed).count() / runs;
}

void Register() {
    // A function's static is initialised once, so the registration runs on the first call only,
    // although several benchmarks call this and the library may enter each of them more than once.
    static const bool done = [] {
        engine::RegisterEngineComponents();
        Root::RegisterCoreComponents();
        return true;
    }();
    (void)done;
}

// The folders are set per world, so each new world needs this before it loads anything. Templates
// come from the data folder even when the scene lies in the temporary one.
void Prepare(engine::World& world, const std::filesystem::path& sceneFolder) {
    engine::Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
    engine::SceneFiles::Of(world).SetSceneFolder(sceneFolder);
    engine::SceneFiles::Of(world).SetTemplateFolder(DataDir / "templates");
}

// Takes the sum over all runs and divides it here: 0.3 s over 100 runs is 3 ms each, and against a
// bare parse of 0.5 ms x_parse is 6. With no runs there is nothing to divide by, and no counter is
// set.
void ReportRatio(benchmark::State& state, double seconds, int64_t runs, double bareSeconds) {
    if (runs == 0) return;
    state.counters["parse_us"] = bareSeconds * 1e6;
    state.counters["x_parse"] = seconds / static_cast<double>(runs) / bareSeconds;
}

// Loads the scene into a fresh world each run; only the load is timed.
void LoadAndTime(benchmark::State& state, const std::filesystem::path& folder, const std::string& name) {
    Register();
    const double bare = BareParseSeconds(ReadText(folder / (name + ".json")));
    double total = 0;
    for (auto _ : state) {
        engine::World world;
        Prepare(world, folder);
        const auto start = Clock::now();
        engine::Scene* scene = engine::SceneFiles::Of(world).LoadScene(name, engine::LoadSceneMode::Single);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!scene) state.SkipWithError("scene did not load");
        // This pairs with UseManualTime at the registration; without that the reported time would
        // cover the whole loop body, world set-up and teardown included.
        state.SetIterationTime(seconds);
        total += seconds;
    }
    ReportRatio(state, total, state.iterations(), bare);
}

void BM_LoadAppScene(benchmark::State& state, const char* name) { LoadAndTime(state, DataDir / "scenes", name); }
BENCHMARK_CAPTURE(BM_LoadAppScene, base, "base")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadAppScene, ui_gallery, "ui_gallery")->UseManualTime()->Unit(benchmark::kMicrosecond);

// 100 roots, each with 7 children of 6 children: 5,000 objects with transforms and sprites.
std::filesystem::path GeneratedSceneFolder() {
    // Written once per process, on the first call; later calls return the same folder. The folder
    // name is fixed, so another process overwrites the file.
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::temp_directory_path() / "bench_scene_load";
        std::filesystem::create_directories(dir);
        std::string text = "{\"objects\": [\n";
        // Leaves the object's closing brace off, so that the caller can append a children array or
        // close it at once, as the leaves do. The fields cycle with i: 7 gives layer 3, position
        // 7.5, 7.25, rotation 7 and sorting order 2.
        auto node = [](const std::string& name, int i) {
            return "{\"name\": \"" + name + "\", \"tag\": \"Untagged\", \"layer\": " + std::to_string(i % 4) +
                   ", \"transform\": {\"position\": [" + std::to_string(i % 50) + ".5, " + std::to_string(i % 30) +
                   ".25, 0], \"rotation\": " + std::to_string(i % 360) + ", \"scale\": [1, 1]}" +
                   ", \"components\": [{\"type\": \"SpriteRenderer\", \"sortingOrder\": " + std::to_string(i % 5) +
                   ", \"color\": [1, 0.5, 0.25, 1]}]";
        };
        // Numbers the objects across all levels, parents first: Root0 is 0, its first group 1,
        // that group's leaves 2 to 7, the next group 8. A root takes 1 + 7 * (1 + 6) = 50 numbers,
        // so Root1 is 50.
        int id = 0;
        for (int r = 0; r < 100; ++r) {
            if (r) text += ",\n";
            text += node("Root" + std::to_string(r), id++) + ", \"children\": [";
            for (int c = 0; c < 7; ++c) {
                if (c) text += ", ";
                text += node("Group" + std::to_string(c), id++) + ", \"children\": [";
                for (int l = 0; l < 6; ++l) {
                    if (l) text += ", ";
                    text += node("Leaf" + std::to_string(l), id++) + "}";
                }
                text += "]}";
            }
            text += "]}";
        }
        text += "\n]}\n";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the folder is returned.
        std::ofstream(dir / "generated.json", std::ios::binary) << text;
        return dir;
    }();
    return folder;
}

void BM_LoadGeneratedScene(benchmark::State& state) { LoadAndTime(state, GeneratedSceneFolder(), "generated"); }
BENCHMARK(BM_LoadGeneratedScene)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reader alone on a scene's text; "x_nlohmann" is nlohmann-json's own parse of it.
void BM_ReadSceneText(benchmark::State& state, const char* name) {
    // For the generated scene this call also writes the file, so it has to come before ReadText.
    const std::filesystem::path folder = std::string(name) == "generated" ? GeneratedSceneFolder() : DataDir / "scenes";
    const std::string text = ReadText(folder / (std::string(name) + ".json"));
    const double bare = BareParseSeconds(text);
    int runs = 0;
    const auto start = Clock::now();
    // Stops only when both limits are met: a 10 ms parse still runs 16 times, while a 0.1 ms parse
    // runs about 500 times to fill the 50 ms.
    for (; runs < 16 || Clock::now() - start < std::chrono::milliseconds(50); ++runs)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    const double reference = std::chrono::duration<double>(Clock::now() - start).count() / runs;
    for (auto _ : state) {
        engine::JsonProblem problem;
        auto doc = engine::JsonFile::Parse(text, name, problem);
        if (!doc) state.SkipWithError("scene text did not parse");
        benchmark::DoNotOptimize(doc);
    }
    // A rate divides the value by the measured time and kInvert turns the result over, which gives
    // time / (iterations * bare). For 200 iterations in 1 s and a bare parse of 1 ms, that is 1 /
    // 0.2 = 5.
    state.counters["x_parse"] = benchmark::Counter(static_cast<double>(state.iterations()) * bare,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["x_nlohmann"] = benchmark::Counter(static_cast<double>(state.iterations()) * reference,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["nlohmann_us"] = reference * 1e6;
}
BENCHMARK_CAPTURE(BM_ReadSceneText, ui_gallery, "ui_gallery")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadSceneText, generated, "generated")->Unit(benchmark::kMicrosecond);

// 1,000 buttons under one canvas; the template file is read before timing starts.
void BM_InstantiateTemplate(benchmark::State& state) {
    Register();
    const double bare = BareParseSeconds(ReadText(DataDir / "templates" / "UiButton.json"));
    double total = 0;
    for (auto _ : state) {
        engine::World world;
        Prepare(world, DataDir / "scenes");
        engine::GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
        if (!engine::SceneFiles::Of(world).TemplateJson("UiButton")) state.SkipWithError("no template");
        const auto start = Clock::now();
        for (int i = 0; i < 1000; ++i) engine::SceneLoader::InstantiateTemplate(world, "UiButton", canvas);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        // Sums whole batches of 1,000, hence the division before the ratio: a 20 ms batch is 20 µs
        // an instance, five times a 4 µs parse.
        total += seconds;
    }
    // The ratio is per instance against one parse of the template's text.
    ReportRatio(state, total / 1000, state.iterations(), bare);
}
BENCHMARK(BM_InstantiateTemplate)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
