// Dragging tiles and picking a tile type for a spell through the engine's pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "ui/InputManager.h"
#include "mechanics/match3/M3_SpellBoardFixture.h"
#include "mechanics/match3/M3_TileMovementManager.h"

namespace Match3Test {
namespace {

using engine::Vec2;
using Match3::M3_NodePiece;

// Neither line nor square anywhere: every swap here is undone.
const std::vector<std::vector<std::string>> kNoMatch = {{"Skull", "Fire", "Ice"}, {"Coin", "Diamond", "SunMana"}};

// Tests aim in world coordinates. The camera turns a world point into a screen point, the point is
// scripted as pointer input, and a frame is run so that the movement manager can react to it. The
// results are read from the cascade's list of flipped pieces, from the tile types and from the
// movement manager's held piece.
class M3TileDrag : public SpellBoardFixture {
protected:
    void SetUp() override {
        SpellBoardFixture::SetUp();
        // 1280 by 640 is twice as wide as high. With an orthographic size of 5 the camera sees 10
        // world units in height and 20 in width, which makes 64 pixels to a unit.
        engine::RenderSystem::Of(*world).SetScreenSize({1280, 640});
        engine::GameObject* cam = world->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        movement = world->CreateObject("Input")->AddComponent<Match3::M3_PieceMovementManager>();
    }

    // Tests with a table call this once per case on the same world, so one movement manager is
    // initialised again for each freshly laid board.
    void LayAndInit(const std::vector<std::vector<std::string>>& rows) {
        Lay(rows);
        movement->Init(core);
        Frames(1);
    }

    // The world point of a cell's centre moved by (dx, dy) cells, dy down the board.
    Vec2 At(Match3::M3_Point cell, float dx = 0, float dy = 0) const {
        // Reads the tile's transform as it is now, not its home. While a tile leans or glides, the
        // point returned for its cell moves with it.
        const engine::Vec3 centre = Tile(cell.x, cell.y)->GetTransform().Position();
        // Rows count downwards while world y grows upwards, hence the minus. At({1, 1}, 0, -1) is
        // one cell above row 1, so it lies over row 0.
        return {centre.x + dx * S, centre.y - dy * S};
    }
    using BoardFixture::At;

    Vec2 Screen(Vec2 worldPoint) const { return camera->WorldToScreenPoint(engine::Vec3(worldPoint)); }
    engine::ScriptedInput& Script() { return engine::Input::Of(*world).Script(); }
    // Press, MoveTo and Release each run at least one frame after scripting their input, so a
    // gesture reaches the game as separate steps and not all in one frame.
    void Press(Vec2 worldPoint) {
        Script().Press(Screen(worldPoint));
        Frames(1);
    }
    void MoveTo(Vec2 worldPoint, int frames = 1) {
        Script().MoveMouse(Screen(worldPoint));
        Frames(frames);
    }
    void Release() {
        Script().Release();
        Frames(1);
    }
    void Drag(Match3::M3_Point from, float dx, float dy) {
        // Taken before the press, because a held tile leans and its transform no longer marks the
        // cell's centre. The target of the move is measured from this fixed point.
        const Vec2 start = At(from);
        Press(start);
        MoveTo({start.x + dx * S, start.y - dy * S}, 5);
        Release();
        Settle();
        // A tile sent home glides there without moving the board.
        Frames(120);
    }

    // Lists the board row by row from the top, so the result can be compared with a literal
    // written in the same layout as the rows given to Lay.
    std::vector<M3_NodeTypeEnum> Types() const {
        std::vector<M3_NodeTypeEnum> types;
        for (int y = 0; y < board->boardSizeVertically; ++y)
            for (int x = 0; x < board->boardSizeHorizontally; ++x) types.push_back(BoardFixture::At(x, y));
        return types;
    }

    // Both pointers refer to components of objects created in the world, and the fixture never
    // deletes them.
    engine::Camera* camera = nullptr;
    Match3::M3_PieceMovementManager* movement = nullptr;
};

TEST_F(M3TileDrag, ADragPastTheBorderSwapsWithTheNeighbourItPointsAt) {
    // The offsets are in cells, with positive dy pointing down the board. The field with is read
    // only when swapped is true, so the refused drags leave it empty.
    const struct {
        const char* label;
        M3_Point from;
        float dx, dy;
        bool swapped;
        M3_Point with;
    } cases[] = {
        {"right", {0, 0}, 1, 0, true, {1, 0}},
        {"left", {1, 0}, -1, 0, true, {0, 0}},
        {"up the screen: the row above", {1, 1}, 0, -1, true, {1, 0}},
        {"down the screen: the row below", {2, 0}, 0, 1, true, {2, 1}},
        {"mostly right, a little down", {0, 1}, 0.9f, 0.3f, true, {1, 1}},
        {"shorter than the border", {0, 0}, 0.4f, 0, false, {}},
        {"exactly diagonal", {0, 0}, 0.8f, 0.8f, false, {}},
        {"right from the last column: off the board", {2, 0}, 1, 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LayAndInit(kNoMatch);
        const std::vector<M3_NodeTypeEnum> before = Types();
        // The pieces are remembered by pointer before the drag. Afterwards this tells whether
        // these very objects were flipped and whether the same object came back, which equal types
        // alone would not show.
        M3_NodePiece* dragged = Tile(c.from.x, c.from.y);
        M3_NodePiece* neighbour = c.swapped ? Tile(c.with.x, c.with.y) : nullptr;
        // Only the growth of the list counts, so swaps recorded by earlier cases cannot be
        // mistaken for this one.
        const size_t flipsBefore = cascade->FlippedPieces().size();
        Drag(c.from, c.dx, c.dy);
        // This has to be an ASSERT: the lines below call back(), which is undefined on an empty
        // list.
        ASSERT_EQ(cascade->FlippedPieces().size() - flipsBefore, c.swapped ? 1u : 0u);
        if (c.swapped) {
            EXPECT_EQ(cascade->FlippedPieces().back().first, dragged);
            EXPECT_EQ(cascade->FlippedPieces().back().second, neighbour);
        }
        // Without a match the swap is undone, and every tile is home again.
        EXPECT_EQ(Types(), before);
        EXPECT_EQ(Tile(c.from.x, c.from.y), dragged);
        EXPECT_NEAR(dragged->AnchoredPosition().x, dragged->Position().x, M3_NodePiece::ArrivalDistance);
        EXPECT_NEAR(dragged->AnchoredPosition().y, dragged->Position().y, M3_NodePiece::ArrivalDistance);
        EXPECT_FALSE(movement->IsCurrentPieceSelected());
        // A swap that is undone does not use up the turn.
        EXPECT_EQ(endTurns, 0);
    }
}

TEST_F(M3TileDrag, ASwapThatMatchesClearsForTheMoverAndEndsTheTurn) {
    // The bottom row becomes three skulls; no new tile can be made (the coin has no template).
    LayAndInit({{"Fire", "Ice", "Fire"}, {"Diamond", "Skull", "Diamond"}, {"Skull", "Coin", "Skull"}});
    // The match empties three cells. With the coin as the only draw and its prefab gone, no refill
    // can form another match and add to the damage checked below.
    DrawOnly({M3_NodeTypeEnum::Coin});
    std::erase(tiles->nodePiecesPrefabs, "M3_CoinTile");
    // The coin at (1, 2) goes up and the skull at (1, 1) comes down between the two skulls of the
    // bottom row.
    Drag({1, 2}, 0, -1);
    EXPECT_EQ(other.damage, 15);
    EXPECT_EQ(endTurns, 1);
}

TEST_F(M3TileDrag, WhileHeldTheTileLeansHalfABorderTowardTheChosenNeighbour) {
    LayAndInit(kNoMatch);
    M3_NodePiece* tile = Tile(1, 0);
    // Copied before the press as the reference for every lean measured below.
    const Vec2 home = tile->Position();
    Press(At({1, 0}));
    // Two seconds' worth of frames at 60 a second give the lean time to finish, as the tolerance
    // below is only 0.01.
    MoveTo(At({1, 0}, 1, 0), 120);
    EXPECT_EQ(movement->NewIndex(), (M3_Point{2, 0}));
    EXPECT_NEAR(tile->AnchoredPosition().x, home.x + D * 0.5f, 0.01f);
    EXPECT_NEAR(tile->AnchoredPosition().y, home.y, 0.01f);
    // Down the board the lean goes down the screen.
    MoveTo(At({1, 0}, 0, 1), 120);
    EXPECT_EQ(movement->NewIndex(), (M3_Point{1, 1}));
    EXPECT_NEAR(tile->AnchoredPosition().y, home.y - D * 0.5f, 0.01f);
    // Back within the border: no neighbour, the tile heads home.
    MoveTo(At({1, 0}, 0.2f, 0), 120);
    EXPECT_EQ(movement->NewIndex(), (M3_Point{1, 0}));
    EXPECT_NEAR(tile->AnchoredPosition().x, home.x, 0.01f);
    // At this point the chosen index is the tile's own cell, so letting go must not record a swap.
    Release();
    Settle();
    EXPECT_TRUE(cascade->FlippedPieces().empty());
}

TEST_F(M3TileDrag, APressIsIgnoredOutsideThePlayersTurnAndWhileTheBoardMoves) {
    const struct {
        const char* label;
        bool computersTurn, boardMoving;
    } cases[] = {{"the computer's turn", true, false}, {"tiles still moving", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LayAndInit(kNoMatch);
        // Set in every case, since the first one hands the turn to the opponent and the second
        // needs it back with the player.
        core->SetCurrentCharacter(c.computersTurn ? &opponent : &player);
        cascade->IsBoardMoving = c.boardMoving;
        Press(At({0, 0}));
        EXPECT_FALSE(movement->IsCurrentPieceSelected());
        // The drag is carried through although the press was refused, to show that a later move or
        // release does not pick the tile up after all.
        MoveTo(At({0, 0}, 1, 0), 5);
        Release();
        // The flag was set by hand, so it is cleared by hand before the board is left to settle
        // and the next case is laid.
        cascade->IsBoardMoving = false;
        Settle();
        EXPECT_TRUE(cascade->FlippedPieces().empty());
    }
}

TEST_F(M3TileDrag, LosingFocusDuringADragSendsTheTileHome) {
    LayAndInit(kNoMatch);
    Press(At({0, 0}));
    // A full cell to the right would be a valid swap on release, so an empty flip list below can
    // only come from the lost focus.
    MoveTo(At({0, 0}, 1, 0), 5);
    world->NotifyFocus(false);
    // Focus is back before the release, so the release is given to a focused game that should no
    // longer hold a tile.
    world->NotifyFocus(true);
    Release();
    Settle();
    EXPECT_TRUE(cascade->FlippedPieces().empty());
    // The next drag is not blocked.
    Drag({0, 0}, 1, 0);
    EXPECT_EQ(cascade->FlippedPieces().size(), 1u);
}

TEST_F(M3TileDrag, ASecondPickUpWhileATileIsHeldKeepsTheHeldTile) {
    LayAndInit(kNoMatch);
    Press(At({0, 0}));
    // Calls the manager directly, because the single scripted pointer is already busy holding the
    // first tile.
    movement->SetCurrentPiece(Tile(2, 1));
    EXPECT_EQ(movement->CurrentPiece(), Tile(0, 0));
    Release();
}

TEST_F(M3TileDrag, InSelectionModeATilePressPicksItsTypeAndAnyOtherPressCancels) {
    const struct {
        const char* label;
        bool onTile, boardMoving;
        bool picked;
    } cases[] = {
        {"a tile at rest", true, false, true},
        {"a tile while the board moves", true, true, false},
        {"beside the board", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LayAndInit(kNoMatch);
        std::vector<M3_NodeTypeEnum> picks;
        // The callback appends to a local list, so both a missing pick and a repeated one would
        // show in its size.
        core->SwitchIntoNodeSelectionMode([&](M3_NodeTypeEnum type) { picks.push_back(type); });
        cascade->IsBoardMoving = c.boardMoving;
        // On the board of three columns and two rows, three cells right of and below (2, 1) lies
        // well outside every tile.
        Press(c.onTile ? At({1, 0}) : At({2, 1}, 3, 3));
        EXPECT_FALSE(core->InSelectionMode);
        // Cell (1, 0) of kNoMatch holds Fire. A cancelled selection must leave the list empty, not
        // report some default type.
        EXPECT_EQ(picks, c.picked ? std::vector<M3_NodeTypeEnum>{M3_NodeTypeEnum::Fire} : std::vector<M3_NodeTypeEnum>{});
        // The press only picked: nothing is held.
        EXPECT_FALSE(movement->IsCurrentPieceSelected());
        Release();
        cascade->IsBoardMoving = false;
        // The pick was spent or dropped: a later selection runs nothing.
        core->SelectBoardPieceType(M3_NodeTypeEnum::Skull);
        EXPECT_EQ(picks.size(), c.picked ? 1u : 0u);
    }
}

// A picture over the whole screen, as a popup or the HUD lays one over the board.
TEST_F(M3TileDrag, APressOverTheUiNeitherPicksUpATileNorPicksItsType) {
    world->CreateObject("InputManager")->AddComponent<Root::InputManager>();
    world->CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = world->CreateObject("Overlay", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* cover = world->CreateObject("Cover", canvas, true);
    // The same size as the screen set in SetUp, so an active cover lies under the pointer wherever
    // the test presses.
    cover->GetRectTransform()->SetSizeDelta({1280, 640});
    cover->AddComponent<engine::Image>();
    // All four combinations of cover and mode are tried. The two uncovered cases prove that the
    // same press does work when nothing lies over the board.
    const struct {
        bool covered, inSelection;
        bool pickedUp, picked;
    } cases[] = {
        {false, false, true, false}, {true, false, false, false}, {false, true, false, true}, {true, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.covered ? "covered" : "open") + (c.inSelection ? ", picking a type" : ", dragging"));
        LayAndInit(kNoMatch);
        cover->SetActive(c.covered);
        // Runs after the cover is switched on or off, so what is built belongs to this case and
        // not to the previous one.
        engine::RenderSystem::Of(*world).Build();
        bool picked = false;
        if (c.inSelection) core->SwitchIntoNodeSelectionMode([&](M3_NodeTypeEnum) { picked = true; });
        Press(At({1, 0}));
        EXPECT_EQ(movement->IsCurrentPieceSelected(), c.pickedUp);
        EXPECT_EQ(picked, c.picked);
        // A press on the UI also leaves the pick.
        EXPECT_FALSE(core->InSelectionMode);
        Release();
        Settle();
    }
}

TEST_F(M3TileDrag, ASpellAskingForATileTypeIsPaidWhenThePlayerPicksOne) {
    // The skulls stand at (0, 0), (2, 0) and (1, 1), not in one line, so turning all of them into
    // another type makes no match that would change the board again.
    LayAndInit({{"Skull", "Coin", "Skull"}, {"Fire", "Skull", "Ice"}});
    auto spell = MakeSpell(player, "SWAP_TOKENS_ON_CHAOS", {0, 0, 4, 0});
    player.MoonMana = 10;
    spell->CastSpell();
    Frames(2);
    // Without selection mode the press below would begin a drag, and the later checks would say
    // nothing about the spell.
    ASSERT_TRUE(core->InSelectionMode);
    Press(At({1, 1}));
    Release();
    // The cost of 4 is taken from the 10 set above. Pressing the skull at (1, 1) then turns all
    // three skulls to ChaosMana and leaves the other tiles as they were.
    EXPECT_EQ(player.MoonMana, 6);
    EXPECT_EQ(Types(), (std::vector<M3_NodeTypeEnum>{M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::Coin,
                                                     M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::Fire,
                                                     M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::Ice}));
    EXPECT_FALSE(movement->IsCurrentPieceSelected());
}

}  // namespace
}  // namespace Match3Test
