// One frame of controller navigation: the cone search from the selection over a view of 500
// selectables (a 25 x 20 grid of world objects), pushing the stick right and left in turn.
// Aim: under 0.1 ms (Release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/ROOT_MainConfig.h"
#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputMap.h"
#include "engine/io/Paths.h"
#include "engine/physics/Collider2D.h"
#include "ui/InputManager.h"
#include "ui/InputPlayer.h"
#include "ui/InputView.h"
#include "ui/ROOT_PlayerUIController.h"
#include "ui/SelectableObject.h"

namespace {

// Builds a world with a config, an input manager, a view full of selectable cells and one player's
// controller, with a cell already selected. The benchmark then calls the controller's direction
// handling directly, without stepping the world, so only that call is timed.
struct Grid {
    engine::World world;
    Root::InputView* view = nullptr;
    std::unique_ptr<Root::InputPlayer> player;
    std::shared_ptr<Root::ROOT_PlayerUIController> controller;

    Grid() {
        Root::RegisterCoreComponents();
        engine::Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
        auto* config = world.CreateObject("Config")->AddComponent<Root::ROOT_MainConfig>();
        config->useController = true;
        Root::ROOT_MainConfig::Use(config);
        auto* manager = world.CreateObject("InputManager")->AddComponent<Root::InputManager>();
        view = world.CreateObject("View")->AddComponent<Root::InputView>();
        manager->CurrentView.Reset(view);
        for (int i = 0; i < 500; ++i) {
            engine::GameObject* o = world.CreateObject("cell " + std::to_string(i));
            // Column i % 25 and row i / 25: cell 262 is column 12, row 10, at x = 12 * 0.8 - 10 =
            // -0.4 and y = 10 * 0.6 - 6 = 0. The boxes of 0.5 by 0.4 leave gaps between
            // neighbours.
            o->GetTransform().SetPosition({static_cast<float>(i % 25) * 0.8f - 10, static_cast<float>(i / 25) * 0.6f - 6, 0});
            o->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.4f};
            view->AddSlotToView(o->AddComponent<Root::SelectableObject>());
        }
        player = std::make_unique<Root::InputPlayer>(*engine::InputMap::Of(world).GetPlayer(0));
        controller = std::make_shared<Root::ROOT_PlayerUIController>();
        controller->Init(player.get());
        controller->Activate();
        manager->currentPlayerControllers.push_back(controller);
        // The middle of the grid.
        controller->SetSelectableObject(view->SelectableObjects[262].Get());
    }
    // The destructor body runs before the members go, so the shared config pointer is cleared
    // while the world that holds the config object still exists.
    ~Grid() { Root::ROOT_MainConfig::Use(nullptr); }
};

void BM_DirectionalSearchOver500Selectables(benchmark::State& state) {
    Grid grid;
    bool right = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.controller->TryHandleDirection({right ? 1.0f : -1.0f, 0.1f}));
        // Pushing one way every time could carry the selection to the edge of the grid, where
        // fewer cells lie ahead and the search has other work to do.
        right = !right;
    }
    state.SetLabel("aim: under 100 us");
}
BENCHMARK(BM_DirectionalSearchOver500Selectables)->Unit(benchmark::kMicrosecond);

}  // namespace
