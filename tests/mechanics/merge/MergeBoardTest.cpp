// The merge board: building from the level grid, backgrounds and drawing orders, the
// nearest-cell searches, positions to cells, removing pieces and clearing.
#include <algorithm>
#include <string>
#include <vector>

#include "content/ROOT_LevelSettings.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "ui/ROOT_UIManager.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/merge/MergeBoardFixture.h"
#include "support/FakeLevelManager.h"

namespace {

using namespace Merge;
using MergeTest::BoardFixture;
using MergeTest::Export;
using MergeTest::MergeModel;

// The fixture most tests here share; the parametrised suites derive from it too, so a case can lay
// a nearly full board by naming only its holes.
class MergeBoard : public BoardFixture {
protected:
    // A board of the given size whose cells are all apples but the empty ones named.
    void LayFull(int width, int height, const std::vector<BoardIndex>& empty) {
        // Rows come first and columns second, so e.y picks the row and e.x the cell in it: {1, 2}
        // blanks the second cell of the third row. The writes are unchecked, so each named cell
        // must lie inside width by height.
        std::vector<std::vector<std::string>> rows(static_cast<size_t>(height),
                                                   std::vector<std::string>(static_cast<size_t>(width), "apple1"));
        for (BoardIndex e : empty) rows[static_cast<size_t>(e.y)][static_cast<size_t>(e.x)] = "";
        Lay(rows);
    }
};

TEST_F(MergeBoard, TheGridIsColumnsByRowsAndSheetRowsAreBoardRows) {
    // Two sheet rows of three cells make a board 3 wide and 2 high, and Node takes the column
    // first: Node(2, 1) is "apple2", the last cell of the second row.
    Lay({{"apple1", "", "pear1"}, {"", "", "apple2"}});
    EXPECT_EQ(board->boardSizeHorizontally, 3);
    EXPECT_EQ(board->boardSizeVertically, 2);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple1 . pear1", ". . apple2"}));
    EXPECT_EQ(Node(2, 1)->Index(), (BoardIndex{2, 1}));
    // Column 3 and row 2 are each one past the end. The lookup has to give null there rather than
    // run on into a neighbouring row.
    EXPECT_EQ(Node(3, 0), nullptr);
    EXPECT_EQ(Node(0, 2), nullptr);
    // An empty cell is a plain record without visual, row or cell record.
    MRG_NodeData* empty = Node(1, 0);
    EXPECT_EQ(empty->ObjectType(), MRG_ObjectTypeEnum::EMPTY);
    EXPECT_EQ(empty->ClickableNode(), nullptr);
    EXPECT_EQ(empty->MergePieceData(), nullptr);
    EXPECT_EQ(empty->MergeObjectData(), nullptr);
    // Three of the six cells hold pieces, which leaves three visuals and three empty records.
    EXPECT_EQ(VisualsUnder(board->boardParent).size(), 3u);
    EXPECT_EQ(board->GetEmptyNodesAmount(), 3);
}

TEST_F(MergeBoard, EveryCellHasABackgroundBelowThePieces) {
    Lay({{"apple1", "", "abyss"}, {"", "pear1(2)", ""}});
    const auto backgrounds = VisualsUnder(board->backgroundParent);
    ASSERT_EQ(backgrounds.size(), 6u);
    for (MRG_ClickableNode* background : backgrounds) {
        const std::string& name = background->GetGameObject().Name();
        // Only the abyss cell hides its border. The locked pear at (1, 1) gets the same background
        // as an empty cell, and the lock is not drawn on the background.
        const bool abyss = name == "Cell [2, 0]";
        EXPECT_EQ(background->_spriteRenderer->sprite.texture, abyss ? "art/merge/invisible.png" : "art/merge/border.png")
            << name;
        EXPECT_FALSE(background->isActive) << name;
        // A background may have no lock object at all or an inactive one; both pass.
        const engine::GameObject* lock = background->_lockedObjectSprite.Get();
        EXPECT_TRUE(!lock || !lock->ActiveSelf()) << name;
        EXPECT_EQ(background->GetComponent<engine::Collider2D>(), nullptr) << name;
        EXPECT_EQ(background->SortingOrder(), MRG_CONSTANTS::SORTING_ORDER_BACKGROUND) << name;
        EXPECT_EQ(background->ParentRecord()->Index(), (BoardIndex{background->IndexX(), background->IndexY()}));
    }
    // Backgrounds are made row by row, so on a board three wide index 4 is 1 * 3 + 1, column 1 of
    // row 1.
    EXPECT_EQ(backgrounds[4]->GetGameObject().Name(), "Cell [1, 1]");
    // Rows run downwards, so a higher row index means a more negative y.
    EXPECT_EQ(backgrounds[4]->AnchoredPosition(), (engine::Vec2{D + S, -D - S}));
    // The backgrounds are records of their own, not the grid's.
    EXPECT_NE(backgrounds[4]->ParentRecord(), Node(1, 1));
    MRG_ClickableNode* piece = Node(1, 1)->ClickableNode();
    EXPECT_EQ(piece->SortingOrder(), MRG_CONSTANTS::SORTING_ORDER_BOARD);
    EXPECT_EQ(piece->DefaultOrderInLayer, MRG_CONSTANTS::SORTING_ORDER_BOARD);
    // Depth is the sorting order negated, so a piece at order 1 stands at z -1, in front of its
    // background at 0.
    EXPECT_FLOAT_EQ(piece->GetTransform().Position().z, -1.0f);
}

// One location and the sorting order expected for it; the expected depth is the same number
// negated.
struct OrderCase {
    MRG_ObjectLocationEnum location;
    int order;
};

TEST_F(MergeBoard, EachLocationDrawsAtItsOrderAndDepth) {
    Lay({{"apple1"}});
    MRG_ClickableNode* visual = Node(0, 0)->ClickableNode();
    // The last entry casts a bare 17 and expects order 9, the same as ON_TOP.
    const OrderCase cases[] = {{MRG_ObjectLocationEnum::BOARD, 1},   {MRG_ObjectLocationEnum::BOARD_ORB_HEALING, 2},
                               {MRG_ObjectLocationEnum::OUTSIDE, 4}, {MRG_ObjectLocationEnum::FLYING, 3},
                               {MRG_ObjectLocationEnum::BACKGROUND, 0}, {MRG_ObjectLocationEnum::ON_TOP, 9},
                               {static_cast<MRG_ObjectLocationEnum>(17), 9}};
    for (const OrderCase& c : cases) {
        // Passing false changes the current order but leaves DefaultOrderInLayer alone, which is
        // why the default is still 1 after all seven passes.
        board->SetOrderInLayer(*visual, c.location, false);
        EXPECT_EQ(visual->SortingOrder(), c.order) << static_cast<int>(c.location);
        EXPECT_EQ(visual->_spriteRenderer->sortingOrder, c.order);
        EXPECT_FLOAT_EQ(visual->GetTransform().Position().z, -static_cast<float>(c.order));
    }
    // A held piece goes back to its default order on release.
    EXPECT_EQ(visual->DefaultOrderInLayer, 1);
    // The loop ended at order 9, so reading 1 afterwards shows that the default really was put
    // back.
    visual->SetDefaultOrderInLayer();
    EXPECT_EQ(visual->SortingOrder(), 1);
    // Passing true stores the new order as the default as well, so a later release would return
    // the piece to 4.
    board->SetOrderInLayer(*visual, MRG_ObjectLocationEnum::OUTSIDE, true);
    EXPECT_EQ(visual->DefaultOrderInLayer, 4);
}

// An otherwise full 5 by 5 board with a few holes, the cell searched from and the hole that must
// win. The name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct NearestCase {
    const char* name;
    std::vector<BoardIndex> empty;
    BoardIndex query;
    BoardIndex expected;
};

// WithParamInterface adds the parameter to a fixture that already exists, so LayFull and the board
// stay available to each case.
class NearestEmpty : public MergeBoard, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(NearestEmpty, TiesGoToTheUpperRowThenTheLeftColumn) {
    const NearestCase& c = GetParam();
    LayFull(5, 5, c.empty);
    const NodeSearch found = board->FindNearestEmptyNodeByIndex(c.query);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.index, c.expected);
}

// The last case fixes the distance measure. From {2, 2} the hole {1, 1} is about 1.41 away in a
// straight line and {2, 0} is 2 away, so {1, 1} wins. Counting steps would give 2 for both, and
// the upper row would then pick {2, 0}.
INSTANTIATE_TEST_SUITE_P(
    Cells, NearestEmpty,
    ::testing::Values(NearestCase{"LeftBeforeRight", {{1, 2}, {3, 2}}, {2, 2}, {1, 2}},
                      NearestCase{"UpBeforeDown", {{2, 1}, {2, 3}}, {2, 2}, {2, 1}},
                      NearestCase{"UpperRowFirst", {{1, 2}, {2, 1}}, {2, 2}, {2, 1}},
                      NearestCase{"TheQueryCellItself", {{2, 2}, {2, 1}}, {2, 2}, {2, 2}},
                      NearestCase{"NearerWinsOverEarlier", {{0, 0}, {4, 3}}, {4, 4}, {4, 3}},
                      NearestCase{"DiagonalIsFartherThanStraight", {{1, 1}, {2, 0}}, {2, 2}, {1, 1}}),
    [](const ::testing::TestParamInfo<NearestCase>& info) { return std::string(info.param.name); });

TEST_F(MergeBoard, AFullBoardFindsNoEmptyCell) {
    LayFull(3, 3, {});
    const NodeSearch byIndex = board->FindNearestEmptyNodeByIndex({1, 2});
    EXPECT_FALSE(byIndex.found);
    // A failed search by index hands back the query cell, while the search by position below hands
    // back {0, 0}. Both are valid cells, so a caller must test found before using the index.
    EXPECT_EQ(byIndex.index, (BoardIndex{1, 2}));
    const NodeSearch byPosition = board->FindNearestEmptyNodeByPosition({1.2f, -2.3f});
    EXPECT_FALSE(byPosition.found);
    EXPECT_EQ(byPosition.index, (BoardIndex{0, 0}));
    EXPECT_EQ(board->GetEmptyNodesAmount(), 0);
}

TEST_F(MergeBoard, TheNearestEmptyCellToAPositionGoesByCentres) {
    LayFull(4, 3, {{0, 0}, {3, 2}});
    // The point lies 2.6 columns and 1.7 rows from the first centre. That is 0.4 and 0.3 from the
    // centre of {3, 2}, half a cell in all, against about 3.1 cells from {0, 0}.
    const NodeSearch found = board->FindNearestEmptyNodeByPosition({D + 2.6f * S, -D - 1.7f * S});
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.index, (BoardIndex{3, 2}));
}

TEST_F(MergeBoard, LockSearchesPassOverVisitedLocksAndRocks) {
    // Two locks, at {0, 0} and {1, 1}, each one step from the query cell {1, 0}, which itself
    // holds a rock. The rock is at distance zero, so returning it would show that rocks count as
    // locks.
    Lay({{"apple1(2)", "apple1(Rock)", "apple1"}, {"apple1", "apple1(5)", "apple1"}});
    NodeSearch found = board->FindNearestLockedNodeByIndex({1, 0});
    EXPECT_TRUE(found.found);
    // The two locks tie on distance and the upper row decides, as in the search for empty cells.
    EXPECT_EQ(found.index, (BoardIndex{0, 0}));
    // The flag is set by hand, with no energy released, so the search alone is tested: it must
    // pass over a lock already marked and go on to {1, 1}.
    Node(0, 0)->IsVisitedByEnergy = true;
    found = board->FindNearestLockedNodeByIndex({1, 0});
    EXPECT_EQ(found.index, (BoardIndex{1, 1}));
    Node(1, 1)->IsVisitedByEnergy = true;
    found = board->FindNearestLockedNodeByIndex({1, 0});
    EXPECT_FALSE(found.found);
    // With both locks marked nothing is left, and the index is again just the query cell.
    EXPECT_EQ(found.index, (BoardIndex{1, 0}));
}

struct PointCase {
    const char* name;
    engine::Vec2 position;
    BoardIndex expected;
};

class PointFromPosition : public MergeBoard, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointFromPosition, RoundsToTheNearestCellHalvesToEven) {
    // The grid is only 3 by 2, yet some cases expect column 4 or row 7: the conversion is plain
    // arithmetic and does not look at the board's size.
    Lay({{"", "", ""}, {"", "", ""}});
    EXPECT_EQ(board->GetPointFromPosition(GetParam().position), GetParam().expected);
}

// The parameter list is built outside the fixture, so it has its own constants. The expected cells
// hold only while these match the spacing and offset the board uses.
constexpr float kS = 1.0f, kD = 0.5f;

// The first case gives (3.0 - 0.5) / 1 = 2.5, which goes to the even 2; rounding halves up would
// give 3. The halves 3.5 and 1.5 go to 4 and 2 under either rule, so the first case is the one
// that tells them apart. All three are exact in floating point.
INSTANTIATE_TEST_SUITE_P(
    Positions, PointFromPosition,
    ::testing::Values(PointCase{"HalfwayToColumnThreeIsTwo", {kD + 2.5f * kS, -kD}, {2, 0}},
                      PointCase{"HalfwayToColumnFourIsFour", {kD + 3.5f * kS, -kD}, {4, 0}},
                      PointCase{"HalfwayToRowTwoIsTwo", {kD, -kD - 1.5f * kS}, {0, 2}},
                      PointCase{"ACentreIsItsCell", {kD + 1 * kS, -kD - 1 * kS}, {1, 1}},
                      PointCase{"JustPastHalfway", {kD + 0.51f * kS, -kD}, {1, 0}},
                      PointCase{"NotClampedToTheGrid", {kD - 2 * kS, -kD - 7 * kS}, {-2, 7}}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST_F(MergeBoard, TheNearestNodeIsThatCellsCentre) {
    Lay({{"", ""}, {"", ""}});
    // Offsets of 0.8 and 0.9 cells both round to 1, and the result is the centre of that cell, not
    // the point passed in.
    EXPECT_EQ(board->FindNearestNode({D + 0.8f * S, -D - 0.9f * S}), (engine::Vec2{D + S, -D - S}));
}

TEST_F(MergeBoard, SettingAPieceOutsideTheGridChangesNothing) {
    Lay({{"", ""}});
    auto stray = std::make_shared<MRG_NodeData>();
    // The board's own marker for a piece that has no cell; storing such a piece must be a harmless
    // no-op.
    stray->Init(board->OutOfBoardIndex.x, board->OutOfBoardIndex.y, {});
    board->SetBoardPiece(stray);
    auto far = std::make_shared<MRG_NodeData>();
    // Column 2 is the first one past a board two cells wide, the nearest miss there is.
    far->Init(2, 0, {});
    board->SetBoardPiece(far);
    EXPECT_EQ(board->GetEmptyNodesAmount(), 2);
    EXPECT_NE(Node(0, 0), stray.get());
    EXPECT_NE(Node(1, 0), far.get());
}

TEST_F(MergeBoard, ADestroyedPieceLeavesItsCellAtTheEndOfTheFrame) {
    Lay({{"apple1", "pear1"}});
    // The test holds its own reference, so the record can still be inspected and compared after
    // the cell has let go of it.
    std::shared_ptr<MRG_NodeData> apple = board->GetNodeShared(0, 0);
    engine::LogCapture log;
    // Destruction has two stages: the visual is detached at once, while the record keeps its cell
    // until the frame ends.
    board->DestroyPiece(apple);
    EXPECT_EQ(apple->ClickableNode(), nullptr);
    // The rest of the frame still sees the piece in its cell.
    EXPECT_EQ(Node(0, 0), apple.get());
    Frames(1);
    EXPECT_EQ(Node(0, 0)->ObjectType(), MRG_ObjectTypeEnum::EMPTY);
    EXPECT_EQ(Node(0, 0)->Index(), (BoardIndex{0, 0}));
    EXPECT_EQ(Ids(), (std::vector<std::string>{". pear1"}));
    EXPECT_EQ(VisualsUnder(board->boardParent).size(), 1u);
    // Between the two stages the cell holds a piece without a visual, and the board must not
    // report it as a bad object.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(MergeBoard, AnEmptyingDueAtTheFrameEndSparesABoardBuiltSince) {
    Lay({{"apple1", "pear1"}});
    board->DestroyPiece(board->GetNodeShared(0, 0));
    // The second build puts apple2 where the destroyed apple1 was, with the emptying still
    // pending. That emptying may clear only the record it was scheduled for; going by the
    // coordinates alone would wipe the new piece.
    Lay({{"apple2", "pear1"}});
    Frames(1);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple2 pear1"}));
    EXPECT_NE(Node(0, 0)->ClickableNode(), nullptr);
}

TEST_F(MergeBoard, APieceWithoutVisualIsReportedEveryFrame) {
    Lay({{"apple1", "pear1(Rock)"}});
    // The object is destroyed directly, not through DestroyPiece, so the record stays in its cell
    // with nothing to show for it.
    world->Destroy(&Node(1, 0)->ClickableNode()->GetGameObject());
    engine::LogCapture log;
    Frames(2);
    int reports = 0;
    // Each matching message adds 1, so two frames must give exactly two reports: the board neither
    // stops after the first nor repeats itself within a frame.
    for (const auto& entry : log.Entries())
        reports += entry.message.find("<color=red>ZŁY OBIEKT NA BOARDZIE pear1, (1, 0)</color>") != std::string::npos;
    EXPECT_EQ(reports, 2);
}

TEST_F(MergeBoard, ClearingTakesEveryVisualAndEmptiesTheBubbles) {
    Lay({{"apple1", "pear1"}, {"", "apple2"}});
    // Columns 5 and 6 lie outside this 2 by 2 board; the two pieces hang under the outside and
    // flying parents, which clearing has to empty too.
    std::shared_ptr<MRG_NodeData> waiting = MRG_NodeData::SetItemOutsideBoard(5, 0, "apple1", MRG_ObjectLocationEnum::OUTSIDE);
    waiting->ClickableNode()->PutItemInBubble();
    MRG_NodeData::SetItemOutsideBoard(6, 0, "pear1", MRG_ObjectLocationEnum::FLYING);
    // Only a weak reference is kept and the test drops its own, so expiry at the end proves that
    // the board and the bubbles hold on to nothing.
    std::weak_ptr<MRG_NodeData> watched = waiting;
    waiting.reset();
    ASSERT_EQ(board->ItemsInBubble.size(), 1u);

    board->ClearBoard();
    EXPECT_TRUE(board->ItemsInBubble.empty());
    for (const auto* parent : {&board->boardParent, &board->backgroundParent, &board->outsideBoardParent,
                               &board->flyingObjectsParent})
        EXPECT_TRUE(VisualsUnder(*parent).empty());
    EXPECT_EQ(Node(0, 0), nullptr);
    // The cells are gone but the old size stays, so the size alone does not tell whether a board
    // is laid.
    EXPECT_EQ(board->boardSizeHorizontally, 2);
    Frames(1);
    EXPECT_TRUE(watched.expired());
}

// A merge's new pieces take visuals the board made ahead, one a frame, under an inactive
// object; a build takes none of them, so a level's layout does not use them up.
TEST_F(MergeBoard, PiecesMadeInPlayTakeVisualsKeptReadyWhichTheBoardMakesOneAFrame) {
    constexpr size_t kReady = MRG_BoardManager::kSpareVisuals;
    // Looks the holder up afresh on each call and gives an empty list when there is none yet.
    // Children already destroyed but still attached are not counted.
    auto ready = [&] {
        std::vector<const engine::GameObject*> held;
        if (const engine::GameObject* holder = board->GetGameObject().Find("Spare piece visuals")) {
            EXPECT_FALSE(holder->ActiveInHierarchy());
            for (const auto& child : holder->Children())
                if (child->IsAlive()) held.push_back(child.get());
        }
        return held;
    };
    Lay({{"apple1", "apple1", "apple1"}, {"pear1", "", ""}});
    EXPECT_TRUE(ready().empty());
    Frames(1);
    EXPECT_EQ(ready().size(), 1u);
    // Two frames more than needed to fill the stock, to show that it stops at kReady.
    Frames(static_cast<int>(kReady) + 2);
    const std::vector<const engine::GameObject*> before = ready();
    ASSERT_EQ(before.size(), kReady);

    ASSERT_TRUE(rule->Merge(Node(1, 0), Node(1, 0)));
    const MRG_ClickableNode* made = Node(1, 0)->ClickableNode();
    ASSERT_NE(made, nullptr);
    // Comparing addresses proves that the merged piece took over one of the waiting objects; a
    // newly created one would look the same by name and parent.
    EXPECT_NE(std::find(before.begin(), before.end(), &made->GetGameObject()), before.end());
    EXPECT_EQ(made->GetGameObject().Parent(), board->boardParent.Get());
    EXPECT_TRUE(made->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(made->GetGameObject().Name(), "NORMAL_Node [1, 0]");
    // The merge makes one piece and so takes one visual; the next frame makes up the loss.
    EXPECT_EQ(ready().size(), kReady - 1);
    Frames(1);
    EXPECT_EQ(Ids(), (std::vector<std::string>{". apple2 .", "pear1 . ."}));
    EXPECT_EQ(VisualsUnder(board->boardParent).size(), 2u);
    EXPECT_EQ(ready().size(), kReady);

    // Four new pieces and still a full stock: a build creates its own visuals.
    Lay({{"apple1", "apple1"}, {"pear1", "pear1"}});
    EXPECT_EQ(ready().size(), kReady);
}

TEST_F(MergeBoard, ABuildReplacesThePreviousBoard) {
    Lay({{"apple1", "pear1"}});
    Lay({{"apple2"}, {""}, {"pear1"}});
    // One frame lets the first board's destroyed visuals go before the new ones are counted: two
    // pieces and three backgrounds.
    Frames(1);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple2", ".", "pear1"}));
    EXPECT_EQ(VisualsUnder(board->boardParent).size(), 2u);
    EXPECT_EQ(VisualsUnder(board->backgroundParent).size(), 3u);
}

// The level manager as far as the board reads it: the current level's grid.
class GridLevelManager : public testsupport::FakeLevelManager {
public:
    // Borrowed, not owned; the test that sets it keeps the sheet alive. Null means there is no
    // current level grid.
    Common::BoardLevelDataSheet* grid = nullptr;
    Common::BoardLevelDataSheet* BoardLevelDataSheet() const override { return grid; }
};

TEST_F(MergeBoard, InitLaysTheCurrentLevelsGridWithLocksRocksAndBackgrounds) {
    Root::ROOT_LevelSettings settings(Export({{"#object", "#1"}, {"boardWidth", "3"}, {"boardHeight", "2"}}), "1",
                                      "LevelSettings2_1");
    // The first row is the header, so the grid starts at "apple1(2)". The id "ghost" names no
    // known piece, and its cell is expected to come out empty.
    MRG_LevelDataSheet sheet(Export({{"A", "B", "C"}, {"apple1(2)", "", "abyss"}, {"pear1(Rock)", "apple2", "ghost"}}),
                             "Merge Level Gameplay 2_1", &settings);
    GridLevelManager levels;
    levels.grid = &sheet;
    MergeModel().LevelManager.Set(&levels, &levels);

    board->Init();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple1 . abyss", "pear1 apple2 ."}));
    EXPECT_EQ(Node(0, 0)->LockLevel(), 2);
    EXPECT_TRUE(Node(0, 1)->IsRocked);
    EXPECT_EQ(Node(2, 0)->ObjectType(), MRG_ObjectTypeEnum::ABYSS);
    EXPECT_EQ(VisualsUnder(board->backgroundParent).size(), 6u);
    // The board's parents take the grid's size in pieces.
    EXPECT_EQ(board->boardParent->GetRectTransform()->SizeDelta(), (engine::Vec2{3 * S, 2 * S}));
    // The level manager and its sheet are locals of this test, so the shared model has to drop
    // them before they go out of scope.
    MergeModel().LevelManager.Set(nullptr, nullptr);
}

TEST_F(MergeBoard, WithoutALevelGridInitLeavesNoBoard) {
    Lay({{"apple1"}});
    // Init clears the board already laid before it finds that there is no grid, so the old apple
    // must not survive.
    board->Init();
    EXPECT_EQ(Node(0, 0), nullptr);
    EXPECT_TRUE(VisualsUnder(board->boardParent).empty());
}

TEST_F(MergeBoard, RandomPointsOutsideTheBoardStayInTheBoardArea) {
    borders->LeftBorder = -3;
    borders->RightBorder = 2;
    borders->BottomBorder = -1;
    borders->TopBorder = 4;
    // The points are random, so fifty draws are checked against the borders only, which are
    // themselves allowed.
    for (int i = 0; i < 50; ++i) {
        const engine::Vec2 p = board->GetRandomPositionOutsideBoard();
        EXPECT_GE(p.x, -3);
        EXPECT_LE(p.x, 2);
        EXPECT_GE(p.y, -1);
        EXPECT_LE(p.y, 4);
    }
}

TEST_F(MergeBoard, SizesScaleFromTheUIsReferenceResolutionToTheScreen) {
    // Without a UI manager there is no reference resolution to scale from, and the result is 0.
    EXPECT_EQ(board->GetWidthRelativeToResolution(300), 0);
    engine::GameObject* uiObject = world->CreateObject("UI", nullptr, true);
    auto* scaler = uiObject->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {2048, 1024};
    uiObject->AddComponent<Root::ROOT_UIManager>()->UICanvasScaler.Reset(scaler);
    // Each axis has its own ratio: 1024 / 2048 = 0.5 turns 300 into 150, and 700 / 1024 = 0.6836
    // turns 100 into 68.36.
    engine::RenderSystem::Of(*world).SetScreenSize({1024, 700});
    EXPECT_EQ(board->GetWidthRelativeToResolution(300), 150);
    EXPECT_EQ(board->GetHeightRelativeToResolution(100), 68);  // 68.36 rounded down
}

}  // namespace
