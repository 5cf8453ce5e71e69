/*
 * Builds a small match-3 board in a test world and lets tests lay it out, choose what it draws and
 * run it until it rests. SetUp wires the border measures, tile manager, board and cascade
 * together; after that Lay turns rows of cell names into tiles, and At and Tile read the outcome
 * back. Duellists are replaced by a recorder that adds up what the tiles do to it. The mechanics
 * model is reached through the connector and not held by the fixture, so TearDown has to reset it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/gameplay/BoardLevelDataSheet.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_IDuellist.h"
#include "mechanics/match3/M3_MatchCascade.h"
#include "mechanics/match3/M3_Node.h"
#include "mechanics/match3/M3_NodeTile.h"
#include "mechanics/match3/M3_TilesFactory.h"
#include "mechanics/match3/M3_TilesManager.h"
#include "support/GameplayWorld.h"

namespace Match3Test {

using Match3::M3_NodeTypeEnum;
using Match3::M3_Point;

// Returns a reference, so SetUp's menu and TearDown's reset reach the connector's own model and
// not a copy.
inline Mechanics::MechanicsModel& Match3Model() {
    return *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3);
}

// A duellist that writes down what the tiles do to it.
struct RecordingDuellist : Match3::M3_IDuellist {
    // Not owned, and null until a test links two recorders. Tiles that strike the opponent find it
    // through the mover's pointer.
    RecordingDuellist* opponent = nullptr;
    int damage = 0, fire = 0, ice = 0, coins = 0, diamonds = 0;
    // Indexed by mana pool: 0 chaos, 1 sun, 2 moon, 3 star. The index is not checked, so only 0 to
    // 3 may be passed.
    int mana[4] = {0, 0, 0, 0};
    engine::GameObject* health = nullptr;
    engine::GameObject* coinCounter = nullptr;
    engine::GameObject* diamondCounter = nullptr;
    engine::GameObject* manaBars[4] = {nullptr, nullptr, nullptr, nullptr};

    M3_IDuellist* Opponent() const override { return opponent; }
    void TakeDamage(int amount) override { damage += amount; }
    void TakeFireDamage(int amount) override { fire += amount; }
    void TakeIceDamage(int amount) override { ice += amount; }
    void IncreaseCoinNumber(int amount) override { coins += amount; }
    void IncreaseDiamondNumber(int amount) override { diamonds += amount; }
    void IncreaseManaValue(int pool, int amount) override { mana[pool] += amount; }
    engine::GameObject* HealthBarHandle() const override { return health; }
    engine::GameObject* CoinCounter() const override { return coinCounter; }
    engine::GameObject* DiamondCounter() const override { return diamondCounter; }
    engine::GameObject* ManaBarHandle(int pool) const override { return manaBars[pool]; }
};

// Built once and handed out by const reference. SetUp copies the list into the tile manager, so a
// test may erase templates there without changing what later tests get.
inline const std::vector<std::string>& TileTemplates() {
    static const std::vector<std::string> names = {
        "M3_SkullTile",     "M3_FireTile",    "M3_IceTile",      "M3_CoinTile",    "M3_DiamondTile",
        "M3_ChaosManaTile", "M3_SunManaTile", "M3_MoonManaTile", "M3_StarManaTile"};
    return names;
}

// A duel's board as far as the board and its matching need it: the HUD's board area with
// tiles one unit wide and half a unit of border, the board with its parents, the nine tile
// templates, every type listed, and the matching on the same board.
class BoardFixture : public testsupport::GameplayWorld {
protected:
    // Tile size and border. A cell's place is x = D + S * column and y = -D - S * row, so column 2
    // of row 1 lies at (2.5, -1.5).
    static constexpr float S = 1.0f, D = 0.5f;

    void SetUp() override {
        GameplayWorld::SetUp();
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        Match3Model();
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MATCH_3);
        engine::GameObject* menuObject = world->CreateObject("IngameMenu", nullptr, true);
        engine::GameObject* hudObject = world->CreateObject("HUD Horizontal", menuObject, true);
        hudObject->AddComponent<Example::E_HUD>();
        borders = world->CreateObject("BoardArea", hudObject, true)->AddComponent<Root::BoardBordersController>();
        menu = menuObject->AddComponent<Example::E_IngameMenu>();
        Match3Model().IngameMenu.Set(menu, menu);

        engine::GameObject* boardObject = world->CreateObject("Board", nullptr, true);
        tiles = boardObject->AddComponent<Match3::M3_TilesManager>();
        tiles->nodePiecesPrefabs = TileTemplates();
        board = boardObject->AddComponent<Match3::M3_BoardManager>();
        board->boardParent.Reset(world->CreateObject("Tiles", boardObject, true));
        board->backgroundParent.Reset(world->CreateObject("Backgrounds", boardObject, true));
        board->flyingObjectsParent.Reset(world->CreateObject("Flying", boardObject, true));
        board->tilesManager.Reset(tiles);
        // The values 1 to 9 are the nine kinds that can be drawn; None and Empty lie outside that
        // range.
        for (int value = 1; value <= 9; ++value) board->listedTileTypes.push_back(static_cast<M3_NodeTypeEnum>(value));
        cascade = boardObject->AddComponent<Match3::M3_MatchCascade>();
        Frames(1);
        menu->ShowHudHorizontalBottom();
        // Set after the frame and after the HUD is shown, so these are the last values written
        // before a test lays out its board. The expected positions are worked out from them.
        borders->SizeOfPiece = S;
        borders->DistanceBetweenPieces = D;
        cascade->Init(board);
    }

    void TearDown() override {
        // Without this reset the next test would start with a model that still refers to this
        // test's menu.
        Match3Model() = {};
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        GameplayWorld::TearDown();
    }

    // Only these types are drawn, each with weight 1.
    void DrawOnly(std::initializer_list<M3_NodeTypeEnum> types) {
        // Every kind is first set to 0, because a listed kind with no entry counts as weight 1 and
        // is reported. Passing no types leaves nothing to draw, and the board then falls back to
        // weight 1 for each listed kind.
        for (int value = 1; value <= 9; ++value) board->ProbabiltyOfSpawningEachPiece[static_cast<M3_NodeTypeEnum>(value)] = 0;
        for (M3_NodeTypeEnum type : types) board->ProbabiltyOfSpawningEachPiece[type] = 1;
        // Draws come from the list built out of the weights, so new weights have no effect until
        // it is refilled.
        board->FillValueRandomList();
    }

    // Lays a board out from rows of cell names, as the level's grid writes them ("" draws).
    void Lay(const std::vector<std::vector<std::string>>& rows) {
        // The width is taken from the first row, and the other rows are indexed up to it
        // unchecked, so none may be shorter.
        const int height = static_cast<int>(rows.size()), width = height ? static_cast<int>(rows[0].size()) : 0;
        layout.BoardLevelData = {width, height, {}};
        layout.BoardLevelData.elements.assign(static_cast<size_t>(width), {});
        // The level data is stored by column while the rows read by line: rows[y][x] becomes
        // elements[x][y]. For {{"Skull", "Fire"}} the width is 2, the height 1, and "Fire" lands
        // in elements[1][0].
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                layout.BoardLevelData.elements[static_cast<size_t>(x)].emplace_back(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
        board->SetLayout(&layout);
        board->UpdateBoardSize(layout.BoardLevelData);
        // Removes the tiles of an earlier layout, which lets one test call Lay several times.
        board->ClearBoard();
        board->InitBoard();
        board->InstantiateBoard();
        cascade->ResetSpawnCounters();
    }

    M3_NodeTypeEnum At(int x, int y) const { return board->GetValueAtPoint({x, y}); }
    // The node is dereferenced unchecked, so the coordinates must be on the board. A None cell has
    // a node but no tile, and gives null.
    Match3::M3_NodePiece* Tile(int x, int y) const { return board->GetNodeAt(x, y)->Piece(); }

    // Steps frames until the board rests, or gives up.
    void Settle(int maxFrames = 600) {
        // Returns at once if the board is not moving, so the move must have been started before
        // the call. A failed assertion leaves only this helper, not the test that called it.
        for (int i = 0; i < maxFrames && cascade->IsBoardMoving; ++i) Frames(1);
        ASSERT_FALSE(cascade->IsBoardMoving);
    }

    // None of these pointers own anything: the components belong to objects of the world and are
    // made anew by each SetUp.
    Example::E_IngameMenu* menu = nullptr;
    Root::BoardBordersController* borders = nullptr;
    Match3::M3_TilesManager* tiles = nullptr;
    Match3::M3_BoardManager* board = nullptr;
    Match3::M3_MatchCascade* cascade = nullptr;
    Common::BoardLevelDataSheet layout{"grid"};
};

}  // namespace Match3Test
