// One frame of UI layout and draw-list building, headless: 500 UI elements and 2,000 sprites;
// one whole frame (update and draw list) of the UI gallery scene with the game's components
// (a type the scene names that is not registered fails the benchmark); and reading the corners
// of a rectangle nested in many others, against one nested in a single canvas. After the
// runs each frame is printed with its aim and its cost per item against the floor: the same
// number of plain quads added straight to a draw list, measured in the same run. Aims are
// judged on CPU time, which other work on a shared machine does not inflate; real time is
// printed beside it.
#include <benchmark/benchmark.h>
#include "MeasuredRuns.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/app/EngineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct Screen {
    World world;
    Screen() {
        RegisterEngineComponents();
        Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
        RenderSystem::Of(world).SetScreenSize({2048, 1024});
        GameObject* cam = world.CreateObject("Camera");
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        for (int i = 0; i < 2000; ++i) {
            GameObject* o = world.CreateObject("Sprite" + std::to_string(i));
            o->GetTransform().SetPosition({static_cast<float>(i % 50) * 0.4f - 10, static_cast<float>(i / 50) * 0.25f - 5, static_cast<float>(i % 7)});
            auto* s = o->AddComponent<SpriteRenderer>();
            s->sprite.texture = i % 2 ? "art/ui/crate.png" : "art/ui/star.png";
            s->sortingOrder = i % 5;
        }
        GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        // 50 rows, each a panel with a horizontal layout of 4 icons and 5 labels: 500 elements.
        GameObject* column = world.CreateObject("Column", canvas, true);
        RectTransform* crt = column->GetRectTransform();
        crt->SetAnchorMin({0, 0});
        crt->SetAnchorMax({1, 1});
        crt->SetSizeDelta({0, 0});
        auto* v = column->AddComponent<VerticalLayoutGroup>();
        v->childControlWidth = v->childControlHeight = true;
        for (int r = 0; r < 50; ++r) {
            GameObject* row = world.CreateObject("Row", column, true);
            auto* bg = row->AddComponent<Image>();
            bg->sprite = {"art/ui/panel.png", {}, {0.5f, 0.5f}, 100, {12, 12, 12, 12}};
            bg->type = Image::Type::Sliced;
            auto* h = row->AddComponent<HorizontalLayoutGroup>();
            h->spacing = 4;
            h->childControlWidth = h->childControlHeight = true;
            for (int c = 0; c < 9; ++c) {
                GameObject* cell = world.CreateObject("Cell", row, true);
                if (c < 4) {
                    cell->AddComponent<Image>()->sprite.texture = "art/ui/knob.png";
                } else {
                    auto* t = cell->AddComponent<Text>();
                    t->text = "Label " + std::to_string(r * 10 + c);
                    t->fontSize = 16;
                }
            }
        }
        world.Step(1.0f / 60.0f);
    }
};

void BM_UiFrame(benchmark::State& state) {
    Screen screen;
    RenderSystem& rs = RenderSystem::Of(screen.world);
    for (auto _ : state) {
        rs.Build();
        benchmark::DoNotOptimize(rs.GetDrawList().items.data());
    }
    state.counters["items"] = static_cast<double>(rs.GetDrawList().items.size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);

void BM_UiGalleryFrame(benchmark::State& state) {
    RegisterEngineComponents();
    Root::RegisterCoreComponents();
    World world;
    Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
    SceneFiles::Of(world).SetSceneFolder(std::string(GAME_BENCH_DATA_DIR) + "/scenes");
    SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
    RenderSystem& rs = RenderSystem::Of(world);
    rs.SetScreenSize({1280, 640});
    {
        // Half a scene measures nothing: every type it names must be known.
        LogCapture log;
        if (!SceneFiles::Of(world).LoadScene("ui_gallery", LoadSceneMode::Single)) {
            state.SkipWithError("ui_gallery did not load");
            return;
        }
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
        for (const LogCapture::Entry& e : log.Entries())
            if (e.message.find("unknown component type") != std::string::npos) {
                state.SkipWithError(("ui_gallery: " + e.message).c_str());
                return;
            }
        state.counters["errors"] = log.Count(LogLevel::Error);
    }
    auto passes = [&] {
        uint64_t n = 0;
        for (Canvas* c : world.FindObjectsOfType<Canvas>()) n += c->LayoutPasses();
        return static_cast<double>(n);
    };
    const double passesBefore = passes();
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        rs.Build();
        benchmark::DoNotOptimize(rs.GetDrawList().items.data());
    }
    state.counters["items"] = static_cast<double>(rs.GetDrawList().items.size());
    // Layout passes per frame: the gallery stands still, so this should be 0.
    state.counters["layouts"] = (passes() - passesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiGalleryFrame)->Unit(benchmark::kMicrosecond);

// The least a frame of n items costs here: n solid quads, each with its own matrix, added to
// a list that is cleared and filled again.
void BM_DrawListFloor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Transform::Matrix> matrices(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) matrices[static_cast<size_t>(i)] = Transform::Matrix{1, 0, 0, 1, static_cast<float>(i % 50), static_cast<float>(i / 50)};
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        DrawContext ctx(list);
        ctx.clip = ctx.view = Rect{0, 0, 2048, 1024};
        for (const Transform::Matrix& m : matrices) {
            ctx.matrix = m;
            ctx.AddSolid({-0.5f, -0.5f, 1, 1}, Color::White());
        }
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_DrawListFloor)->Arg(2500)->Unit(benchmark::kMicrosecond);

void BM_NestedRectCorners(benchmark::State& state) {
    World world;
    GameObject* parent = world.CreateObject("Canvas", nullptr, true);
    parent->GetRectTransform()->SetSizeDelta({2048, 1024});
    for (int64_t i = 0; i < state.range(0); ++i) {
        parent = world.CreateObject("Panel", parent, true);
        RectTransform* rt = parent->GetRectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({-4, -4});
        rt->SetLocalRotation(1);
    }
    const RectTransform& leaf = *parent->GetRectTransform();
    for (auto _ : state) benchmark::DoNotOptimize(leaf.WorldCorners());
}
BENCHMARK(BM_NestedRectCorners)->Arg(1)->Arg(32)->Unit(benchmark::kNanosecond);

// Keeps the median time and item count of each frame benchmark and prints them after the
// table with their aims and their cost per item as a multiple of the floor's.
class AimReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        ForEachMeasuredRun(runs, [&](const MeasuredRun& measured) {
            const Run& run = measured.run;
            Figures& f = figures_[measured.base];
            f.seconds.push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
            f.realSeconds.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
            if (auto it = run.counters.find("items"); it != run.counters.end()) f.items = it->second.value;
        });
    }
    // False when a frame misses its aim.
    bool PrintAims() const {
        auto perItem = [&](const std::string& name) {
            auto it = figures_.find(name);
            return it == figures_.end() || it->second.items <= 0 ? 0.0 : Median(it->second.seconds) / it->second.items;
        };
        const double floor = perItem("BM_DrawListFloor");
        struct Aim {
            const char* name;
            double seconds;
        };
        const Aim aims[] = {{"BM_UiFrame", 0.4e-3}, {"BM_UiGalleryFrame", 40e-6}};
        bool met = true;
        std::printf("\n%-18s %12s %12s %12s %8s %14s\n", "median of runs", "cpu (us)", "real (us)", "aim (us)", "items",
                    "x floor/item");
        for (const Aim& aim : aims) {
            auto it = figures_.find(aim.name);
            if (it == figures_.end()) continue;
            const double seconds = Median(it->second.seconds);
            const bool ok = seconds < aim.seconds;
            met = met && ok;
            std::printf("%-18s %12.1f %12.1f %12.1f %8.0f %14.2f%s\n", aim.name, seconds * 1e6, Median(it->second.realSeconds) * 1e6,
                        aim.seconds * 1e6, it->second.items, floor > 0 ? perItem(aim.name) / floor : 0.0, ok ? "" : "  MISSED");
        }
        if (floor > 0) std::printf("%-18s %12.1f ns per item (cpu)\n", "BM_DrawListFloor", floor * 1e9);
        return met;
    }

private:
    struct Figures {
        std::vector<double> seconds, realSeconds;  // cpu and real, per iteration
        double items = 0;
    };
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        const size_t mid = v.size() / 2;
        return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
    }
    std::map<std::string, Figures> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintAims() ? 0 : 1;
}
