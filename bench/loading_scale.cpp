// Loading cost at 20,000 and 200,000 items: sheets, a profile's level records, animator
// states, skeleton bones and scene objects. Loading must grow linearly: after the runs the
// ratio of each 200,000 figure to its 20,000 one is printed, and a ratio above 12 fails the run.
#include <benchmark/benchmark.h>
#include "MeasuredRuns.h"
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/LocationsSheet.h"
#include "content/NavbarSheet.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_ResourcesSheet.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "boot/ROOT_MainManager.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_Resources.h"
#include "progress/ROOT_StoryLevelList.h"

namespace {

constexpr int kSmall = 20000;
constexpr int kLarge = 200000;
constexpr double kMostRatio = 12;

// A sheet export: a header row, then the rows.
std::string SheetText(const std::vector<std::string>& header, int rows,
                      const std::function<std::vector<std::string>(int)>& row) {
    nlohmann::json values = nlohmann::json::array();
    values.push_back(header);
    for (int i = 0; i < rows; ++i) values.push_back(row(i));
    return nlohmann::json{{"range", "A1"}, {"majorDimension", "ROWS"}, {"values", values}}.dump();
}

std::string LevelId(int i) { return std::to_string(i / 100 + 1) + "_" + std::to_string(i % 100 + 1); }
std::string Location(int i) { return std::to_string(i + 1) + "_place" + std::to_string(i); }

// Reports of the loaders go nowhere while timing.
struct QuietLog {
    QuietLog() { engine::Log::SetConsoleEnabled(false); }
    ~QuietLog() { engine::Log::SetConsoleEnabled(true); }
};

// The game loads each file once, with nothing of it in the caches. Repeated runs of a small
// load would otherwise find their input still cached where a large one cannot.
void EvictCaches() {
    static std::vector<char> sweep(std::size_t{128} << 20);
    for (size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<char>(sweep[i] + 1);
    benchmark::ClobberMemory();
}

// Times load() over and over. Freeing what it made is not loading and is left out.
template <class Load>
void TimeLoads(benchmark::State& state, Load load) {
    for (auto _ : state) {
        auto made = load();
        benchmark::DoNotOptimize(made.get());
        state.PauseTiming();
        made.reset();
        EvictCaches();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// --- Sheets ---

// One page per row, a new episode every 2 rows and a new chapter every 10: the hierarchy
// looks up chapters and episodes by id for each row and every level by id afterwards.
void BM_NavbarsSheet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = SheetText({"#chapter", "#episode", "#levels", "#navbar_title"}, n, [](int i) {
        return std::vector<std::string>{"ch" + std::to_string(i / 10), "ep" + std::to_string(i / 2), LevelId(i),
                                        "title" + std::to_string(i)};
    });
    struct Loaded {
        Root::NavbarSheet sheet;
        Root::ROOT_LevelsHierarchy hierarchy;
        explicit Loaded(const std::string& text)
            : sheet(text, "Navbars"), hierarchy(sheet, [](const std::string& id) { return "loc_" + id; }) {}
    };
    QuietLog quiet;
    TimeLoads(state, [&] {
        auto loaded = std::make_unique<Loaded>(text);
        size_t found = 0;
        for (const Root::ROOT_Level* level : loaded->hierarchy.Levels()) found += loaded->hierarchy.DoesLevelExist(level->ID());
        if (found != static_cast<size_t>(n)) state.SkipWithError("a level went missing");
        return loaded;
    });
}

// The Locations sheet, published to progress and each location looked up once.
void BM_LocationsSheet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text =
        SheetText({"#scene", "#type", "#gameplayDocument", "#storyDocument"}, n, [](int i) {
            return std::vector<std::string>{Location(i), "TM", "gameplay" + std::to_string(i), "story" + std::to_string(i)};
        });
    struct Loaded {
        Root::LocationsSheet sheet;
        Root::ROOT_StoryLevelList list;
        explicit Loaded(const std::string& text) : sheet(text, "Locations", true) {}
    };
    QuietLog quiet;
    TimeLoads(state, [&] {
        auto loaded = std::make_unique<Loaded>(text);
        for (const auto& [scene, row] : loaded->sheet.rows)
            loaded->list.AddLocation({std::string(row.scene), std::string(row.type), std::string(row.gameplayDocument)});
        size_t found = 0;
        for (const auto& [scene, row] : loaded->sheet.rows) found += loaded->list.FindLocation(scene) != nullptr;
        if (found != static_cast<size_t>(n)) state.SkipWithError("a location went missing");
        return loaded;
    });
}

// The Resources sheet filling a fresh slot's store; every resource carries one shared tag and
// every other one a second.
void BM_ResourcesSheet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text =
        SheetText({"#code_name", "#project_name", "#initial_value", "#currency", "#shop"}, n, [](int i) {
            return std::vector<std::string>{"res" + std::to_string(i), "project" + std::to_string(i), std::to_string(i),
                                            "x", i % 2 ? "x" : ""};
        });
    struct Loaded {
        Root::ROOT_ResourcesSheet sheet;
        Root::ROOT_Resources store;
        explicit Loaded(const std::string& text) : sheet(text, "Resources") {}
    };
    QuietLog quiet;
    TimeLoads(state, [&] {
        auto loaded = std::make_unique<Loaded>(text);
        loaded->store.AddMissing(loaded->sheet);
        if (loaded->store.Resources().size() != static_cast<size_t>(n)) state.SkipWithError("a resource went missing");
        return loaded;
    });
}

// --- A profile ---

// A story of n levels on 100 locations, and a saved slot that holds a record of each: the
// profile reads the slot, checks it against the story, writes it back and numbers the levels.
void BM_ProfileLevelRecords(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QuietLog quiet;
    Mechanics::MechanicsConnector::Init();
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    auto list = std::make_shared<Root::ROOT_StoryLevelList>();
    for (int i = 0; i < 100; ++i) list->AddLocation({Location(i), "TM", "doc"});
    for (int i = 0; i < n; ++i) list->AddLevel({LevelId(i), std::to_string(i + 1), "episode_1", Location(i % 100)});
    {
        engine::World world;
        // As after start-up: slots read now convert at once instead of waiting for the profile.
        Root::ROOT_PlayerProfile::IsPPInitialized() = true;
        Root::ROOT_ProgressServices::Get().storyLevels = list;
        auto* config = world.CreateObject("config")->AddComponent<Root::ROOT_MainConfig>();
        Root::ROOT_MainConfig::Use(config);
        world.CreateObject("hub")->AddComponent<Root::ROOT_EventManager>();
        std::string saved;
        {
            Root::ROOT_Slot slot;
            int score = 0;
            for (auto& [id, entry] : slot.levelsDatas) entry->RootData().bestScore = score++;
            saved = slot.Serialize();
        }
        TimeLoads(state, [&] {
            engine::SettingsStore::Of(world).SetString("PlayerProfile0", saved);
            auto profile = std::make_shared<Root::ROOT_PlayerProfile>();
            Root::ROOT_PlayerProfile::SetCurrent(profile);
            long numbers = 0;
            for (auto& level : list->Levels()) numbers += profile->GetLevelNumber(level.id, false);
            if (numbers != static_cast<long>(n) * (n + 1) / 2) state.SkipWithError("levels were numbered wrong");
            return profile;
        });
    }
}

// --- Animation data ---

// One layer of n states chained by transitions on a trigger, with a clip for every tenth
// state, each animating its own object.
void BM_AnimatorStates(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    nlohmann::json clips = nlohmann::json::object(), states = nlohmann::json::array(),
                   transitions = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        const std::string name = "s" + std::to_string(i);
        nlohmann::json s = {{"name", name}};
        if (i % 10 == 0) {
            const std::string clip = "c" + std::to_string(i);
            clips[clip] = {{"length", 1},
                           {"curves", {{{"path", "o" + std::to_string(i)}, {"property", "scale"}, {"keys", {{0, {1, 1}}}}}}}};
            s["clip"] = clip;
        }
        states.push_back(s);
        transitions.push_back({{"from", name}, {"to", "s" + std::to_string((i + 1) % n)}, {"conditions", {{{"parameter", "go"}}}}});
    }
    const std::string text =
        nlohmann::json{{"parameters", {{{"name", "go"}, {"type", "trigger"}}}},
                       {"clips", clips},
                       {"layers", {{{"name", "Base"}, {"default", "s0"}, {"states", states}, {"transitions", transitions}}}}}
            .dump();
    TimeLoads(state, [&] {
        auto controller = engine::AnimatorController::Parse(text, "bench.controller.json");
        if (!controller || controller->layers[0].states.size() != static_cast<size_t>(n))
            state.SkipWithError("the controller did not load");
        return controller;
    });
}

// n bones in a tree (each one's parent declared before it), a slot and a skin entry on every
// tenth bone, and one animation that turns every tenth bone.
void BM_SkeletonBones(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    nlohmann::json bones = nlohmann::json::array(), slots = nlohmann::json::array(), skin = nlohmann::json::object(),
                   timelines = nlohmann::json::object();
    for (int i = 0; i < n; ++i) {
        const std::string name = "b" + std::to_string(i);
        nlohmann::json bone = {{"name", name}, {"length", 0.1}};
        if (i > 0) bone["parent"] = "b" + std::to_string((i - 1) / 2);
        bones.push_back(bone);
        if (i % 10 == 0) {
            const std::string slot = "slot" + std::to_string(i);
            slots.push_back({{"name", slot}, {"bone", name}, {"attachment", "a"}});
            skin[slot] = {"a", "b"};
            timelines[name] = {{"rotate", {{0, 0}, {1, 90}}}};
        }
    }
    const std::string text = nlohmann::json{{"bones", bones},
                                            {"slots", slots},
                                            {"skins", {{"default", skin}}},
                                            {"animations", {{"turn", {{"duration", 1}, {"bones", timelines}}}}}}
                                 .dump();
    TimeLoads(state, [&] {
        auto skeleton = engine::SkeletonData::Parse(text, "bench.skeleton.json");
        if (!skeleton || skeleton->bones.size() != static_cast<size_t>(n)) state.SkipWithError("the skeleton did not load");
        return skeleton;
    });
}

// --- Scenes ---

struct Marker : engine::Component {
    int value = 0;
};

// A scene of n objects, half of them roots and half the children of one more root, loaded
// and unloaded again: taking the objects out of the scene at unload is timed too.
void BM_SceneObjects(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto& registry = engine::ComponentRegistry::Global();
    if (!registry.Find("BenchMarker")) registry.Register<Marker>("BenchMarker").Field("value", &Marker::value);
    nlohmann::json objects = nlohmann::json::array(), children = nlohmann::json::array();
    for (int i = 0; i < n / 2; ++i) {
        objects.push_back({{"name", "root" + std::to_string(i)}, {"components", {{{"type", "BenchMarker"}, {"value", i}}}}});
        children.push_back({{"name", "child" + std::to_string(i)}});
    }
    objects.push_back({{"name", "holder"}, {"children", children}});
    const nlohmann::json doc = {{"objects", objects}};
    engine::World world;
    for (auto _ : state) {
        engine::Scene* scene = engine::SceneFiles::Of(world).LoadSceneFromJson("bench", doc, "bench.json", engine::LoadSceneMode::Additive);
        benchmark::DoNotOptimize(scene->RootObjects().size());
        world.UnloadScene(scene);
        state.PauseTiming();
        EvictCaches();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Five repetitions each: the fastest one counts, as the machine may be busy with other work.
#define LOADING_BENCHMARK(name) \
    BENCHMARK(name)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Repetitions(5)
LOADING_BENCHMARK(BM_NavbarsSheet);
LOADING_BENCHMARK(BM_LocationsSheet);
LOADING_BENCHMARK(BM_ResourcesSheet);
LOADING_BENCHMARK(BM_ProfileLevelRecords);
LOADING_BENCHMARK(BM_AnimatorStates);
LOADING_BENCHMARK(BM_SkeletonBones);
LOADING_BENCHMARK(BM_SceneObjects);

// Shows every run as the console does and keeps the fastest time per iteration of each
// benchmark and size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        ForEachMeasuredRun(runs, [&](const MeasuredRun& measured) {
            const double cpu = measured.run.GetAdjustedCPUTime();
            // Processor time: waiting for a core on a busy machine is no part of loading.
            auto [it, first] = milliseconds_[measured.base].try_emplace(measured.size, cpu);
            if (!first) it->second = std::min(it->second, cpu);
        });
    }
    // Prints the table; false when a benchmark grew by more than kMostRatio.
    bool PrintRatios() const {
        bool linear = true;
        std::printf("\n%-26s %14s %14s %8s\n", "loading", "20,000 (ms)", "200,000 (ms)", "ratio");
        for (const auto& [base, bySize] : milliseconds_) {
            auto small = bySize.find(kSmall), large = bySize.find(kLarge);
            if (small == bySize.end() || large == bySize.end()) continue;
            const double ratio = large->second / small->second;
            const bool ok = ratio <= kMostRatio;
            linear = linear && ok;
            std::printf("%-26s %14.3f %14.3f %8.2f%s\n", base.c_str(), small->second, large->second, ratio,
                        ok ? "" : "  NOT LINEAR");
        }
        return linear;
    }

private:
    std::map<std::string, std::map<int, double>> milliseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    // Freed memory stays with the process. Otherwise a large load gets fresh pages from the
    // system on every run, and pays for faulting them in, while a small one reuses its heap.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintRatios() ? 0 : 1;
}
