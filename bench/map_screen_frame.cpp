// One frame of the world map screen with its navigation bar open, as a player sees it: the game
// starts headless on the sample data, the new profile is named, the app root leaves the main
// menu for the map, and the map opens the bar on the player's location. Each step runs the
// whole frame (the base scene's managers, the map, its markers and menu, the bar with its level
// buttons) and builds the frame's draw list headless. Aim: under 1 ms (Release). The median of
// the repetitions is printed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/IAppRoot.h"
#include "core/ROOT_EventManager.h"
#include "boot/CoreComponents.h"
#include "core/Reach.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/io/FileRequest.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "screens/NewProfilePopup.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct MapScreen {
    std::filesystem::path save = std::filesystem::temp_directory_path() / "bench_map_screen_frame";
    engine::World* world = nullptr;
    int mainMenus = 0, maps = 0;

    template <class Done>
    bool StepUntil(Done done, int frames = 6000) {
        for (int i = 0; i < frames && !done(); ++i) world->Step(kDt);
        return done();
    }
    // The road a returning player takes to the map, with the bar open at its end; empty when
    // it held, else where it stopped.
    std::string Reach(engine::World& w) {
        world = &w;
        engine::RenderSystem::Of(w).SetScreenSize({1280, 720});
        engine::SceneFiles::Of(w).SetSceneFolder(std::filesystem::path(GAME_BENCH_DATA_DIR) / "scenes");
        engine::SceneFiles::Of(w).SetTemplateFolder(std::filesystem::path(GAME_BENCH_DATA_DIR) / "templates");
        engine::SettingsStore::Of(w).Open(save);
        if (!engine::SceneFiles::Of(w).LoadScene("base", engine::LoadSceneMode::Single)) return "the base scene did not load";
        Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
        if (!hub) return "no event hub";
        hub->MainMenuLoaded.Add([this] { ++mainMenus; });
        hub->MapLoaded.Add([this] { ++maps; });
        // A fresh save asks for the player's name first.
        auto name = [] {
            Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
            auto* popup = ui ? dynamic_cast<Root::NewProfilePopup*>(ui->newProfilePopup.Get()) : nullptr;
            if (!popup || !popup->IsOpen()) return;
            popup->OnNameChanged("Mia");
            popup->RequestAccept();
        };
        if (!StepUntil([&] {
                name();
                return mainMenus > 0;
            }))
            return "the main menu did not show";
        StepUntil([] { return false; }, 60);
        Root::IAppRoot* root = Root::Reach<Root::IAppRoot>();
        if (!root) return "no app root";
        root->LoadMap();
        if (!StepUntil([this] { return maps > 0; })) return "the map did not load";
        // Into the steady run: the fades, the markers' looks and the bar's opening have played.
        StepUntil([] { return false; }, 240);
        Root::Popup* bar = Root::Reach<Root::ROOT_UIManager>()->navbarPopup.Get();
        if (!bar || !bar->IsOpen()) return "the navigation bar is not open";
        return "";
    }
};

void BM_MapScreenFrameWithTheBarOpen(benchmark::State& state) {
    engine::RegisterEngineComponents();
    Root::RegisterCoreComponents();
    MapScreen screen;
    std::filesystem::remove_all(screen.save);
    Mechanics::MechanicsConnector::Init();
    {
        engine::World world;
        engine::FileRequest::SetSynchronous(world, true);
        engine::Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
        engine::Paths::Of(world).SetSaveFolder(screen.save);
        const std::string stopped = screen.Reach(world);
        if (!stopped.empty()) {
            state.SkipWithError(stopped.c_str());
        } else {
            engine::RenderSystem& render = engine::RenderSystem::Of(world);
            for (auto _ : state) {
                world.Step(kDt);
                benchmark::DoNotOptimize(render.GetDrawList().items.size());
            }
            state.counters["drawItems"] = static_cast<double>(render.GetDrawList().items.size());
        }
        engine::SettingsStore::Of(world).Close();
    }
    std::filesystem::remove_all(screen.save);
}
BENCHMARK(BM_MapScreenFrameWithTheBarOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
