// One frame of the world map screen as main.json holds it: the map background with its four
// markers (a mid-game map: the café and orchard unlocked, the arena current, the workshop
// locked, their looks from the shipped controller), the map menu over it and, when the loaded
// scenes have one, the navigation bar open under the map; the step builds the frame's draw
// list headless, as a frame of the game does. Aim: under 1 ms. The median of the repetitions
// is printed.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/ROOT_EventManager.h"
#include "core/boot/CoreComponents.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "screens/IMapNavbar.h"
#include "screens/MapBackground.h"
#include "screens/ROOT_LocationMarker.h"
#include "screens/ROOT_MapManager.h"
#include "screens/ROOT_MapMenu.h"
#include "ui/InputManager.h"
#include "ui/ROOT_UIManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct MapScreen {
    engine::World world;
    engine::RenderSystem* render = nullptr;
    bool navbarOpen = false;

    bool Build() {
        engine::RegisterEngineComponents();
        Root::RegisterCoreComponents();
        engine::Paths::SetDataFolder(GAME_BENCH_DATA_DIR);
        engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
        render = &engine::RenderSystem::Of(world);
        render->SetScreenSize({1280, 720});
        auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        engine::GameObject* managers = world.CreateObject("MainManager");
        managers->AddComponent<Root::ROOT_EventManager>();
        managers->AddComponent<Root::ROOT_UIManager>();
        managers->AddComponent<Root::InputManager>();

        std::ifstream in(std::string(GAME_BENCH_DATA_DIR) + "/scenes/main.json");
        std::stringstream text;
        text << in.rdbuf();
        auto doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (doc.is_discarded()) return false;
        engine::Scene& scene = world.CreateScene("main");
        engine::SceneLoader::Build(world, scene, doc, "main.json");
        world.FinishSceneLoad(scene);
        engine::GameObject* root = scene.FindRoot("MapRoot");
        if (!root) return false;
        if (engine::GameObject* mainMenu = scene.FindRoot("MainMenuRoot")) mainMenu->SetActive(false);
        engine::GameObject* background = root->Find("MapBackground");
        auto* map = background ? background->GetComponent<Root::ROOT_MapManager>() : nullptr;
        if (!map) return false;
        background->SetActive(true);
        // Without the app root a background would open the base scene when it starts.
        if (auto* own = background->GetComponent<Root::MapBackground>()) own->SetEnabled(false);
        if (engine::GameObject* menu = root->Find("MapMenu")) menu->SetActive(true);
        using State = Root::ROOT_LocationMarker::State;
        const State states[] = {State::Unlocked, State::Unlocked, State::Current, State::Locked};
        for (int n = 1; n <= 4; ++n) {
            engine::GameObject* o = background->Find("LocationMarker_" + std::to_string(n));
            auto* marker = o ? o->GetComponent<Root::ROOT_LocationMarker>() : nullptr;
            if (!marker) return false;
            marker->Init({}, {}, {});
            marker->ShowState(states[n - 1]);
        }
        // The bar of the loaded scenes, opened on the arena's page as the map opens it.
        if (Root::IMapNavbar* navbar = map->Navbar()) {
            navbar->Open("3_arena", {}, "3_arena", "3_1", "3_1", true);
            navbarOpen = navbar->IsOpen();
        }
        // Into the steady run: the looks' clips have played.
        for (int i = 0; i < 120; ++i) world.Step(kDt);
        return true;
    }
};

void BM_MapScreenFrame(benchmark::State& state) {
    MapScreen screen;
    if (!screen.Build()) {
        state.SkipWithError("the map scene did not load");
        return;
    }
    for (auto _ : state) {
        screen.world.Step(kDt);
        benchmark::DoNotOptimize(screen.render->GetDrawList().items.size());
    }
    state.counters["drawItems"] = static_cast<double>(screen.render->GetDrawList().items.size());
    state.counters["navbarOpen"] = screen.navbarOpen ? 1 : 0;
}
BENCHMARK(BM_MapScreenFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
