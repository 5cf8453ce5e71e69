// One frame of UI layout and draw-list building, headless: 500 UI elements and 2,000 sprites;
// one whole frame (update and draw list) of the UI gallery scene; and reading the corners
// of a rectangle nested in many others, against one nested in a single canvas.
#include <benchmark/benchmark.h>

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
        Paths::SetDataFolder(GAME_BENCH_DATA_DIR);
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
    Paths::SetDataFolder(GAME_BENCH_DATA_DIR);
    World world;
    SceneFiles::Of(world).SetSceneFolder(std::string(GAME_BENCH_DATA_DIR) + "/scenes");
    SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
    RenderSystem& rs = RenderSystem::Of(world);
    rs.SetScreenSize({1280, 640});
    if (!SceneFiles::Of(world).LoadScene("ui_gallery", LoadSceneMode::Single)) {
        state.SkipWithError("ui_gallery did not load");
        return;
    }
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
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

}  // namespace
