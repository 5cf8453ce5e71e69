/*
 * Builds a world holding one match-3 board and lays the same tiles on it as often as a benchmark
 * asks. The constructor does the one-off work: it registers the components, makes the menu, HUD
 * and board objects, writes the layout and sizes the board, but places no tiles. Lay then fills
 * the board and ties the cascade to it, so it has to run before the first swap and again whenever
 * a fresh start position is needed.
 */
#pragma once
// The duel's largest board, 12 by 12, for the match-3 benchmarks: the HUD's board area, the
// nine tile templates, every type listed with weight 1, the matching beside the board, and
// tiles that glide home in one frame. The layout is stripes of three types that hold no line
// or square, except that the swap of (1, 11) and (1, 10) puts three skulls side by side on
// the bottom row.
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/gameplay/BoardLevelDataSheet.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_MatchCascade.h"
#include "mechanics/match3/M3_TilesManager.h"

namespace Match3Bench {

using namespace Match3;

constexpr int kSize = 12;

// The cascade's EndTurn callback captures this object and the board is given the address of its
// layout, so a Scene must stay where it was constructed.
struct Scene {
    engine::World world;
    M3_BoardManager* board = nullptr;
    M3_MatchCascade* cascade = nullptr;
    Common::BoardLevelDataSheet layout{"grid"};
    // Goes up by one each time the cascade calls EndTurn. Lay does not reset it, so compare it
    // with an earlier reading.
    int endTurns = 0;

    Scene() {
        engine::RegisterEngineComponents();
        Root::RegisterCoreComponents();
        Mechanics::MechanicsConnector::Init();
        engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
        Mechanics::MechanicsModel& model = *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MATCH_3);
        engine::GameObject* menuObject = world.CreateObject("IngameMenu", nullptr, true);
        engine::GameObject* hudObject = world.CreateObject("HUD Horizontal", menuObject, true);
        hudObject->AddComponent<Example::E_HUD>();
        auto* borders = world.CreateObject("BoardArea", hudObject, true)->AddComponent<Root::BoardBordersController>();
        auto* menu = menuObject->AddComponent<Example::E_IngameMenu>();
        model.IngameMenu.Set(menu, menu);
        engine::GameObject* boardObject = world.CreateObject("Board", nullptr, true);
        auto* tiles = boardObject->AddComponent<M3_TilesManager>();
        tiles->nodePiecesPrefabs = {"M3_SkullTile",   "M3_FireTile",      "M3_IceTile",
                                    "M3_CoinTile",    "M3_DiamondTile",   "M3_ChaosManaTile",
                                    "M3_SunManaTile", "M3_MoonManaTile",  "M3_StarManaTile"};
        board = boardObject->AddComponent<M3_BoardManager>();
        board->boardParent.Reset(world.CreateObject("Tiles", boardObject, true));
        board->flyingObjectsParent.Reset(world.CreateObject("Flying", boardObject, true));
        board->tilesManager.Reset(tiles);
        board->rules.speedOfPiecesOnBoard = 1e6f;
        for (int value = 1; value <= 9; ++value) {
            board->listedTileTypes.push_back(static_cast<M3_NodeTypeEnum>(value));
            board->ProbabiltyOfSpawningEachPiece[static_cast<M3_NodeTypeEnum>(value)] = 1;
        }
        // Runs after the loop, once all nine types and their weights are in.
        board->FillValueRandomList();
        cascade = boardObject->AddComponent<M3_MatchCascade>();
        cascade->EndTurn = [this] { ++endTurns; };
        world.Step(1.0f / 60.0f);
        menu->ShowHudHorizontalBottom();
        borders->SizeOfPiece = 0.5f;
        borders->DistanceBetweenPieces = 0.25f;

        const char* types[] = {"Fire", "Ice", "Coin"};
        layout.BoardLevelData = {kSize, kSize, {}};
        layout.BoardLevelData.elements.assign(kSize, {});
        for (int x = 0; x < kSize; ++x)
            for (int y = 0; y < kSize; ++y) {
                // The index moves by 1 along a row and by 2 down a column, modulo 3, so direct
                // neighbours differ. Equal types lie on diagonals: (0, 0) and (1, 1) give 0 and 3
                // % 3 = 0, both Fire, while (1, 0) gives Ice and (0, 1) Coin.
                std::string name = types[(x + 2 * y) % 3];
                if (y == kSize - 1 && x <= 2) name = x == 1 ? "Diamond" : "Skull";
                if (y == kSize - 2 && x == 1) name = "Skull";
                // Columns come first, elements[x][y], with y appended in rising order.
                layout.BoardLevelData.elements[static_cast<size_t>(x)].emplace_back(name);
            }
        board->SetLayout(&layout);
        board->UpdateBoardSize(layout.BoardLevelData);
    }

    // Puts the board back to the start layout, whatever swaps were made since. Clearing comes
    // first, so tiles of an earlier call do not mix with the new ones.
    void Lay() {
        board->ClearBoard();
        board->InitBoard();
        board->InstantiateBoard();
        cascade->Init(board);
        world.Step(1.0f / 60.0f);  // the previous board's tiles go at the frame's end
    }
};

}  // namespace Match3Bench
