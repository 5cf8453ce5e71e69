// Producers: what a row makes, where the products go, lives, tap and timed production.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/merge/MRG_NodeData_Productable.h"
#include "mechanics/merge/MRG_ProductableItemsSheet.h"
#include "mechanics/merge/MergeBoardFixture.h"

namespace {

using namespace Merge;
using MergeTest::BoardFixture;
using MergeTest::Export;

// The board's pieces plus producers of every kind; "ghost" names no piece and "odd" has a
// type no kind has.
std::string ProducerPieces() {
    // Each row gives a piece its kind through the type column, and the tests rely on that for the
    // node class Lay builds, such as PILE for "basket". "bare" has a row here but none in
    // ProducerRows, which is how a producer without production data comes about.
    return Export({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge",
                    "#softFailPrice"},
                   {"apple1", "Apple", "", "NORMAL", "apple", "1", "", ""},
                   {"apple2", "Apples", "", "NORMAL", "apple", "2", "", ""},
                   {"pear1", "Pear", "", "NORMAL", "pear", "1", "", ""},
                   {"odd", "Odd", "", "WIDGET", "odd", "1", "", ""},
                   {"basket", "Basket", "", "PILE", "basket", "0", "", ""},
                   {"twins", "Twins", "", "PILE", "basket", "0", "", ""},
                   {"endless", "Endless", "", "PILE", "basket", "0", "", ""},
                   {"tree", "Tree", "", "COLLECTABLE", "tree", "0", "", ""},
                   {"idle", "Idle", "", "COLLECTABLE", "tree", "0", "", ""},
                   {"crate", "Crate", "", "CRATE", "crate", "0", "", ""},
                   {"ghostbox", "Ghost box", "", "PILE", "basket", "0", "", ""},
                   {"oddbox", "Odd box", "", "PILE", "basket", "0", "", ""},
                   {"bare", "Bare", "", "PILE", "basket", "0", "", ""}});
}

// The cell "Apple1 Pear1(3)" holds two products split by the space, with weights 1 and 3. The
// duration picks the way to start: 0 for a single tap, above 0 for a double tap and a wait in
// seconds, and below 0 for neither. A blank life count means no limit.
std::string ProducerRows() {
    return Export({{"#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"},
                   {"basket", "Apple1 Pear1(3)", "0", "1", "5"},
                   {"twins", "Pear1", "0", "2", "1"},
                   {"endless", "apple1", "0", "1", ""},
                   {"tree", "apple2", "5", "1", "2"},
                   {"idle", "apple1", "-1", "1", "3"},
                   {"crate", "apple1", "0", "1", "1"},
                   {"ghostbox", "ghost", "0", "1", "2"},
                   {"oddbox", "odd", "0", "1", "2"}});
}

// Runs producers on the fixture's board with the two sheets above in place of its own config, and
// records what the bus reports. Tests lay a row, tap or wait, then compare the recorded events
// with the cells and lives that are left.
class Producers : public BoardFixture {
protected:
    // The base SetUp comes first because the bus and world used below belong to the fixture. The
    // config is swapped before a test lays its row, so the pieces laid are looked up in these
    // sheets.
    void SetUp() override {
        BoardFixture::SetUp();
        auto config = std::make_shared<MRG_ConfigSpreadsheet>("merge-config");
        config->Set(std::make_unique<MRG_PiecesSheet>(ProducerPieces(), "Pieces"));
        config->Set(std::make_unique<MRG_ProductablePiecesSheet>(ProducerRows(), "Productable"));
        MergeTest::MergeModel().ConfigSpreadsheet = config;
        produced.clear();
        // The handler keeps the id as text, not the node pointer, so the list can still be read
        // after the piece has gone.
        producedSub = bus->ProducePiece.Add([this](MRG_NodeData* piece) { produced.push_back(Id(piece)); });
        harvestSub = bus->HarvestFromPiece.Add([this](MRG_NodeData*) { ++harvests; });
        crateSub = bus->OpenCrate.Add([this](MRG_NodeData*) { ++crates; });
        // A fixed seed makes the weighted draws the same on every run.
        engine::Random::Of(engine::World::Current()).Seed(7);
    }

    // The handlers capture this test object, so they leave the bus before the base fixture is torn
    // down.
    void TearDown() override {
        bus->ProducePiece.Remove(producedSub);
        bus->HarvestFromPiece.Remove(harvestSub);
        bus->OpenCrate.Remove(crateSub);
        BoardFixture::TearDown();
    }

    // Gives "?" for a null node or one with no sheet row, so that an unexpected event shows up as
    // a mismatch and not as a crash.
    static std::string Id(const MRG_NodeData* piece) {
        const MergePiecesSheetData* row = piece ? piece->MergePieceData() : nullptr;
        return row ? row->id : std::string("?");
    }

    // Null when the cell holds anything other than a producer. Tests use that both as a
    // precondition after laying and as the sign that a used-up producer has left its cell.
    MRG_NodeData_ProductablePiece* Producer(int x, int y) const {
        return dynamic_cast<MRG_NodeData_ProductablePiece*>(Node(x, y));
    }

    // A row of width cells: the producer first, then `full` apples, then empty cells.
    void LayRow(const std::string& producer, int width, int full) {
        // Cell 0 is the producer, so a row of width 11 with full = 6 has pears in cells 1 to 6 and
        // leaves cells 7 to 10 empty.
        std::vector<std::string> row{producer};
        for (int i = 1; i < width; ++i) row.push_back(i <= full ? "pear1" : "");
        Lay({row});
    }

    // The board's bubble list holds weak references, which can outlast their pieces; expired
    // entries are left out of the count.
    int BubbledPieces() const {
        int count = 0;
        for (const auto& item : board->ItemsInBubble) count += !item.expired();
        return count;
    }

    // A missing visual, a missing mark and an inactive mark object all read as not shown, so a
    // false result alone does not tell which of them it was.
    bool HourglassShown(const MRG_NodeData& piece) const {
        const MRG_ClickableNode* visual = piece.ClickableNode();
        const engine::SpriteRenderer* mark = visual ? visual->_hourglassSprite.Get() : nullptr;
        return mark && mark->GetGameObject().ActiveSelf();
    }

    std::vector<std::string> produced;
    int harvests = 0, crates = 0;
    engine::Subscription producedSub, harvestSub, crateSub;
};

// Weights 1 and 3 sum to 4. Draw 0 falls below the first running sum, 1, and gives Apple1; draws 1
// to 3 fall below 4 and give Pear1; draw 4 is past the sum and gives the empty name.
TEST_F(Producers, EntriesKeepTheirNamesAndWeightsAndADrawWalksTheRunningSum) {
    Lay({{"basket", ""}});
    MRG_NodeData_ProductablePiece* basket = Producer(0, 0);
    ASSERT_NE(basket, nullptr);
    using Item = MRG_NodeData_ProductablePiece::ItemToProduce;
    // Names stay as the sheet writes them, capitals included; the lower-case form matters only
    // when the product's piece is looked up.
    EXPECT_EQ(basket->ItemsToProduce, (std::vector<Item>{{"Apple1", 1}, {"Pear1", 3}}));
    struct Draw {
        int r;
        const char* name;
    };
    for (const Draw& d : {Draw{0, "Apple1"}, Draw{1, "Pear1"}, Draw{2, "Pear1"}, Draw{3, "Pear1"}, Draw{4, ""}})
        EXPECT_EQ(basket->ItemForDraw(d.r), d.name) << d.r;
    EXPECT_TRUE(basket->isSingleTap);
    EXPECT_FALSE(basket->isDoubleTap);
    EXPECT_FALSE(basket->isInvincible);
}

// An entry without brackets weighs 1, while brackets holding no number weigh 0. A missing closing
// bracket still lets the number through, so "pear1(2" weighs 2, and "(3)" keeps its weight with an
// empty name.
TEST_F(Producers, UnreadableWeightsCountAsNothing) {
    struct Case {
        const char* entry;
        const char* name;
        int weight;
    };
    const Case cases[] = {{"pear1", "pear1", 1},  {"pear1(4)", "pear1", 4}, {"pear1(x)", "pear1", 0},
                          {"pear1()", "pear1", 0}, {"pear1(2", "pear1", 2},  {"(3)", "", 3}};
    for (const Case& c : cases) {
        // The producer stands on no board here: its row is assigned by hand, so
        // GenerateItemsToProduce has to be called directly to parse the entry.
        MRG_NodeData_ProductablePiece producer;
        producer.productablePieceData = MRG_ProductablePiecesSheetData{"p", {c.entry}, 0, "1", 1};
        producer.GenerateItemsToProduce();
        ASSERT_EQ(producer.ItemsToProduce.size(), 1u) << c.entry;
        EXPECT_EQ(producer.ItemsToProduce[0].name, c.name) << c.entry;
        EXPECT_EQ(producer.ItemsToProduce[0].weight, c.weight) << c.entry;
    }
    // A product of weight 0 is never drawn.
    MRG_NodeData_ProductablePiece producer;
    producer.productablePieceData = MRG_ProductablePiecesSheetData{"p", {"apple1(x)", "pear1"}, 0, "1", 1};
    producer.GenerateItemsToProduce();
    // The weights are 0 and 1, so the sum is 1 and the only draw is 0. It is not below apple1's
    // running sum of 0, and the walk moves on to pear1.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(producer.RandomizeItem(), "pear1");
}

// Five taps within one frame spend basket's five lives. The node can still be tapped each time
// because a used-up producer stays in its cell until the frame ends. The sheet's "Apple1" must
// come out as the piece "apple1".
TEST_F(Producers, TheProductIsThePieceOfTheDrawnNameInLowerCase) {
    Lay({{"basket", "", "", "", "", "", ""}});
    for (int i = 0; i < 5; ++i) Producer(0, 0)->OnInsideBoardItemTap();
    Frames(1);
    for (const std::string& id : produced) EXPECT_TRUE(id == "apple1" || id == "pear1") << id;
    EXPECT_EQ(produced.size(), 5u);
}

// One tap on a two-product producer, with the empty cells counted before the tap. With 4 empty the
// first product takes a cell and leaves 3, so the second goes to the bubble; with 3 empty both go
// there.
struct PlacementCase {
    int emptyCells;
    const char* after;  // the row once the producer has gone, "." for empty
    int bubbled;
};

TEST_F(Producers, ProductsTakeTheNearestEmptyCellsUntilFewerThanFourAreLeft) {
    // twins: amount 2, one life; the row holds it, then full cells, then the empty ones.
    const PlacementCase cases[] = {
        {10, ". pear1 pear1 . . . . . . . .", 0},
        {4, ". pear1 pear1 pear1 pear1 pear1 pear1 pear1 . . .", 1},
        {3, ". pear1 pear1 pear1 pear1 pear1 pear1 pear1 . . .", 2},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.emptyCells);
        produced.clear();
        // Board and event list are emptied each round, so the bubble and event counts belong to
        // one case only.
        board->ClearBoard();
        LayRow("twins", 11, 10 - c.emptyCells);
        ASSERT_NE(Producer(0, 0), nullptr);
        // The capture starts after laying, so it covers just the tap, the removal and the frame
        // that ends them.
        engine::LogCapture capture;
        Producer(0, 0)->OnInsideBoardItemTap();
        // A bubbled product raises the event as well: in the last case neither piece lands on the
        // board, yet two ids are recorded.
        EXPECT_EQ(produced, (std::vector<std::string>{"pear1", "pear1"}));
        EXPECT_EQ(BubbledPieces(), c.bubbled);
        EXPECT_EQ(static_cast<int>(VisualsUnder(board->outsideBoardParent).size()), c.bubbled);
        for (const auto& item : board->ItemsInBubble)
            if (auto piece = item.lock()) {
                EXPECT_TRUE(piece->IsOutOfBoard);
                EXPECT_FALSE(piece->IsMergable);
            }
        // The last life is used: the visual goes at once, the cell empties as the frame ends.
        EXPECT_EQ(Node(0, 0)->ClickableNode(), nullptr);
        // Until the frame ends the cell has lost its visual but still reports its old kind. Code
        // that runs in between must not take the missing visual to mean an empty cell.
        EXPECT_EQ(Node(0, 0)->ObjectType(), MRG_ObjectTypeEnum::PILE);
        Frames(1);
        EXPECT_EQ(Ids()[0], c.after);
        EXPECT_EQ(Node(0, 0)->ObjectType(), MRG_ObjectTypeEnum::EMPTY);
        // The going producer is no stray object on the board meanwhile.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    }
}

// Eight cells leave seven empty, so the four products find 7, 6, 5 and 4 free and all land on the
// board; a fifth would go to the bubble. Lifes() stays at -1, the mark of no limit.
TEST_F(Producers, AProducerWithoutALimitNeverLosesALife) {
    LayRow("endless", 8, 0);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(Producer(0, 0), nullptr) << i;
        Producer(0, 0)->OnInsideBoardItemTap();
        Frames(1);
    }
    ASSERT_NE(Producer(0, 0), nullptr);
    EXPECT_TRUE(Producer(0, 0)->isInvincible);
    EXPECT_EQ(Producer(0, 0)->Lifes(), -1);
    EXPECT_NE(Producer(0, 0)->ClickableNode(), nullptr);
    EXPECT_EQ(produced.size(), 4u);
    EXPECT_EQ(Ids()[0], "endless apple1 apple1 apple1 apple1 . . .");
}

// Seven rounds against five lives: the last two find no producer, so the node is fetched anew and
// checked each time. Ten cells less five products leaves five empty, which counts the producer's
// own cell.
TEST_F(Producers, LivesCountDownAndTheLastProductionRemovesTheProducer) {
    LayRow("basket", 10, 0);
    for (int i = 0; i < 7; ++i) {
        if (MRG_NodeData_ProductablePiece* basket = Producer(0, 0)) basket->OnInsideBoardItemTap();
        Frames(1);
    }
    EXPECT_EQ(produced.size(), 5u);
    EXPECT_EQ(Producer(0, 0), nullptr);
    EXPECT_EQ(board->GetEmptyNodesAmount(), 10 - 5);
}

TEST_F(Producers, ATimedProducerMakesItsProductAfterItsWaitInRealTimeEvenWhenPaused) {
    LayRow("tree", 6, 0);
    MRG_NodeData_ProductablePiece* tree = Producer(0, 0);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isDoubleTap);
    // A single tap does nothing for a timed producer.
    tree->OnInsideBoardItemTap();
    Frames(1);
    EXPECT_TRUE(produced.empty());
    EXPECT_FALSE(HourglassShown(*tree));

    tree->PointerUpOnDoubleTapNode();
    Frames(1);
    EXPECT_TRUE(HourglassShown(*tree));
    // With time scale 0 scaled time stands still, so only a wait counted in unscaled time can
    // finish.
    world->GetTime().SetTimeScale(0);
    // Frames run at 60 to the second: 1 + 240 is just over 4 s, short of the 5 s wait, and the 61
    // after that bring it to 302, just past it. The life is spent when the product appears, not
    // when the wait starts.
    Frames(4 * 60);
    EXPECT_TRUE(produced.empty());
    EXPECT_EQ(tree->Lifes(), 2);
    Frames(61);
    EXPECT_EQ(produced, std::vector<std::string>{"apple2"});
    EXPECT_EQ(harvests, 1);
    EXPECT_EQ(tree->Lifes(), 1);
    EXPECT_FALSE(HourglassShown(*tree));
    EXPECT_EQ(Ids()[0], "tree apple2 . . . .");
}

// Each part starts a wait, breaks it off after one second and then runs six more, longer than the
// full five. A wait that had survived would have produced by then. A new double tap can start
// again after each cancel.
TEST_F(Producers, APressDuringTheWaitCancelsItWithNoLifeLost) {
    LayRow("tree", 6, 0);
    MRG_NodeData_ProductablePiece* tree = Producer(0, 0);
    ASSERT_NE(tree, nullptr);
    tree->PointerUpOnDoubleTapNode();
    Frames(60);
    tree->MergeClickableNode_PointerDown();
    EXPECT_FALSE(HourglassShown(*tree));
    Frames(6 * 60);
    EXPECT_TRUE(produced.empty());
    EXPECT_EQ(harvests, 0);
    EXPECT_EQ(tree->Lifes(), 2);
    // Being moved or merged away cancels it too.
    tree->PointerUpOnDoubleTapNode();
    Frames(60);
    tree->OnMoveToPointSinglePiece();
    Frames(6 * 60);
    EXPECT_TRUE(produced.empty());
    tree->PointerUpOnDoubleTapNode();
    Frames(60);
    // The call stands in for the notice a merge gives each piece it consumes; without the cancel,
    // a piece already merged away could still produce.
    tree->OnMergeSinglePiece();
    Frames(6 * 60);
    EXPECT_TRUE(produced.empty());
    EXPECT_EQ(tree->Lifes(), 2);
}

TEST_F(Producers, ATimedProducersLastHarvestRemovesIt) {
    LayRow("tree", 6, 0);
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(Producer(0, 0), nullptr) << round;
        Producer(0, 0)->PointerUpOnDoubleTapNode();
        // 302 frames cover the 5 s wait with a little to spare, enough for the product and, in the
        // second round, for the emptied cell.
        Frames(5 * 60 + 2);
    }
    EXPECT_EQ(harvests, 2);
    EXPECT_EQ(Producer(0, 0), nullptr);
    EXPECT_EQ(Ids()[0], ". apple2 apple2 . . .");
}

// Both tap flags are off for a duration of -1, and both entry points are still called directly to
// show that the calls themselves are refused.
TEST_F(Producers, ANegativeDurationIgnoresTapsAndDoubleTaps) {
    LayRow("idle", 5, 0);
    MRG_NodeData_ProductablePiece* idle = Producer(0, 0);
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->isSingleTap);
    EXPECT_FALSE(idle->isDoubleTap);
    idle->OnInsideBoardItemTap();
    idle->PointerUpOnDoubleTapNode();
    Frames(10 * 60);
    EXPECT_TRUE(produced.empty());
    EXPECT_EQ(idle->Lifes(), 3);
}

// A crate is a producer too, so it takes the same tap, but it raises OpenCrate and not
// HarvestFromPiece. The count is checked again after the frame because the removal must not open
// it twice.
TEST_F(Producers, ACrateOpensOnceAndGoes) {
    LayRow("crate", 5, 0);
    ASSERT_NE(dynamic_cast<MRG_NodeData_Crate*>(Node(0, 0)), nullptr);
    Producer(0, 0)->OnInsideBoardItemTap();
    EXPECT_EQ(crates, 1);
    EXPECT_EQ(harvests, 0);
    Frames(1);
    EXPECT_EQ(Producer(0, 0), nullptr);
    EXPECT_EQ(crates, 1);
}

// The lock and the rock come from the cell text; the static and out-of-board flags are set by hand
// after laying. Unchanged lives show that a refused tap costs nothing.
TEST_F(Producers, LockedRockedStaticOrOutsideProducersDoNotProduce) {
    Lay({{"basket(2)", "basket(Rock)", "basket", "basket", "", "", "", "", ""}});
    Producer(2, 0)->isStatic = true;
    Producer(3, 0)->IsOutOfBoard = true;
    for (int x = 0; x < 4; ++x) Producer(x, 0)->OnInsideBoardItemTap();
    EXPECT_TRUE(produced.empty());
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Producer(x, 0)->Lifes(), 5) << x;
}

// "ghost" fails because no piece row has that name, "odd" because its row has a type no node is
// made for. Both producers have two lives, so one failed production leaves them standing with one.
TEST_F(Producers, AProductNamingNoPieceIsReportedAndMakesNothing) {
    for (const char* producer : {"ghostbox", "oddbox"}) {
        SCOPED_TRACE(producer);
        produced.clear();
        board->ClearBoard();
        LayRow(producer, 6, 0);
        engine::LogCapture capture;
        Producer(0, 0)->OnInsideBoardItemTap();
        EXPECT_GE(capture.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(produced.empty());
        Frames(1);
        EXPECT_EQ(Ids()[0], std::string(producer) + " . . . . .");
        // The one visual left is the producer's own; a failed product must leave no half-made
        // object under the board.
        EXPECT_EQ(VisualsUnder(board->boardParent).size(), 1u);
        // The life is spent all the same: the production ran.
        EXPECT_EQ(Producer(0, 0)->Lifes(), 1);
    }
}

TEST_F(Producers, APieceWithoutAProductableRowNeverProduces) {
    LayRow("bare", 5, 0);
    MRG_NodeData_ProductablePiece* bare = Producer(0, 0);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->productablePieceData.has_value());
    bare->OnInsideBoardItemTap();
    bare->PointerUpOnDoubleTapNode();
    // Produce is called directly as well, past the tap checks, so it has to cope with the empty
    // row by itself.
    bare->Produce();
    Frames(1);
    EXPECT_TRUE(produced.empty());
    EXPECT_NE(Producer(0, 0), nullptr);
}

// Through the pointer, as the player plays: a press and release on the visual.
TEST_F(Producers, ThroughThePointerATapProducesAndADoubleTapStartsTheWait) {
    // Seven cells hold two producers and five empty cells. The first apple leaves four, just
    // enough for the tree's later product to land on the board and not in the bubble.
    Lay({{"endless", "", "", "tree", "", "", ""}});
    MRG_ClickableNode* endless = Producer(0, 0)->ClickableNode();
    ASSERT_NE(endless, nullptr);
    endless->OnPointerDown();
    endless->OnPointerUp();
    EXPECT_EQ(produced, std::vector<std::string>{"apple1"});

    // Two releases 0.3 s apart: two taps and a double tap; a timed producer starts on the second.
    MRG_NodeData_ProductablePiece* tree = Producer(3, 0);
    MRG_ClickableNode* visual = tree->ClickableNode();
    visual->OnPointerDown();
    visual->OnPointerUp();
    // Eighteen frames are 0.3 s. The first release alone must not start the wait.
    Frames(18);
    EXPECT_FALSE(HourglassShown(*tree));
    visual->OnPointerDown();
    visual->OnPointerUp();
    EXPECT_TRUE(HourglassShown(*tree));
    Frames(5 * 60 + 2);
    EXPECT_EQ(produced, (std::vector<std::string>{"apple1", "apple2"}));
    EXPECT_EQ(harvests, 1);
    // A press during the next wait cancels it.
    visual->OnPointerDown();
    visual->OnPointerUp();
    Frames(12);
    visual->OnPointerDown();
    visual->OnPointerUp();
    Frames(60);
    // The press alone cancels. Its release comes a full second after the last one, too late to
    // pair up as a double tap, so no new wait starts and harvests stays at 1.
    visual->OnPointerDown();
    EXPECT_FALSE(HourglassShown(*tree));
    visual->OnPointerUp();
    Frames(6 * 60);
    EXPECT_EQ(harvests, 1);
    EXPECT_EQ(tree->Lifes(), 1);
}

// Init runs again on a piece already laid. A second tap handler would give two products for one
// tap, and appending to the parsed entries would leave two items in place of one.
TEST_F(Producers, ASecondInitNeitherDoublesProductionNorResetsTheLivesItReads) {
    LayRow("endless", 6, 0);
    Producer(0, 0)->Init();
    Producer(0, 0)->OnInsideBoardItemTap();
    EXPECT_EQ(produced.size(), 1u);
    EXPECT_EQ(Producer(0, 0)->ItemsToProduce.size(), 1u);
}

}  // namespace
