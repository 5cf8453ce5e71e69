// The drag-and-drop minigame's random placement: 20 pieces scattered over the popup camera's
// view, each kept clear of the columns and rows of 20 slots, as every launch with random
// placement does. Aim: under 1 ms a placement.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/ROOT_CameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "minigames/ROOT_DraggedAndDropped.h"
#include "minigames/ROOT_MinigameDragAndDrop.h"
#include "ui/ClickCallback.h"

namespace {

// Sets up a camera, a board of pieces with their slots, and the minigame itself, then launches the
// game once so that its elements exist. The timed loop repeats only the random placement on that
// same board. The piece count is also the slot count, since each piece is paired with one slot.
constexpr int kPieces = 20;

struct Board {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    Root::ROOT_MinigameDragAndDrop* game = nullptr;

    Board() {
        engine::GameObject* cam = world->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        // Half the view's height: the view is 7.68 units high and, at the 4:3 aspect set below,
        // 10.24 wide, reaching 5.12 to each side.
        cam->AddComponent<engine::Camera>()->orthographicSize = 3.84f;
        auto* cameras = world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
        cameras->Init();  // finds the main camera, whose view bounds the placement
        cameras->CurrentAspect = 1024.0f / 768.0f;
        engine::GameObject* root = world->CreateObject("Board");
        game = root->AddComponent<Root::ROOT_MinigameDragAndDrop>();
        game->useObjectsCount = false;
        game->placeRandomly = true;
        game->slotFillingDistance = 0.15f;
        game->outOfBoundObjectPercentage = 0.5f;
        // Slots on a grid in the right half, pieces anywhere.
        for (int i = 0; i < kPieces; ++i) {
            engine::GameObject* piece = world->CreateObject("Piece" + std::to_string(i), root);
            piece->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
            piece->AddComponent<Root::ClickCallback>();
            engine::GameObject* slot = world->CreateObject("Slot" + std::to_string(i), root);
            // Five columns and four rows. Slot 7 is column 2, row 1, at x = 0.5 + 0.9 * 2 = 2.3
            // and y = -2.4 + 1.2 = -1.2. The last column is at x = 4.1, still inside the view.
            slot->GetTransform().SetPosition({0.5f + 0.9f * static_cast<float>(i % 5), -2.4f + 1.2f * static_cast<float>(i / 5), 0});
            Root::ROOT_MinigameDragAndDrop::ElementPair pair;
            pair.draggedElement.Reset(piece->AddComponent<Root::ROOT_DraggedAndDropped>());
            pair.slotObject.Reset(slot);
            game->pairs.push_back(pair);
        }
        world->Step(1.0f / 60);
        game->EveryLaunchInitialization();
        // With fewer elements than pieces the figure would describe a smaller job, so the program
        // stops instead.
        if (game->_elements.size() != static_cast<size_t>(kPieces)) std::abort();
    }
};

void BM_DragAndDropRandomPlacement20(benchmark::State& state) {
    Board board;
    // A fixed seed starts the timed placements from the same random state in each run. The board
    // comes first because its world is the one seeded.
    engine::Random::Of(engine::World::Current()).Seed(7);
    for (auto _ : state) {
        board.game->MoveElementsRandomly();
        benchmark::DoNotOptimize(board.game->_elements.front()->OriginalPosition);
    }
    state.counters["pieces"] = static_cast<double>(board.game->_elements.size());
}
BENCHMARK(BM_DragAndDropRandomPlacement20)->Unit(benchmark::kMicrosecond);

}  // namespace
