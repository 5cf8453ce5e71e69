// The merge rule: which pieces form a group, what a group turns into, where the new pieces
// go, and the events a merge raises in order.
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "mechanics/merge/MRG_NodeData_Productable.h"
#include "mechanics/merge/MergeBoardFixture.h"

namespace {

using namespace Merge;
using MergeTest::BoardFixture;

// A group of n pieces and what comes out of it. In the table each five gives two upgraded pieces,
// a remaining three gives one, and the rest are left over: 13 is 5 + 5 + 3 and gives 5 and 0,
// while 12 is 5 + 5 + 2 and gives 4 and 2.
struct ResultCase {
    int n, upgraded, leftovers;
};

TEST(MergeResult, GroupsOfThreeToThirteen) {
    const ResultCase cases[] = {{3, 1, 0}, {4, 1, 1}, {5, 2, 0},  {6, 2, 1},  {7, 2, 2},  {8, 3, 0},
                                {9, 3, 1}, {10, 4, 0}, {11, 4, 1}, {12, 4, 2}, {13, 5, 0}};
    for (const ResultCase& c : cases) {
        // Starting at -1, which no case expects, shows up an output that was never written.
        int upgraded = -1, leftovers = -1;
        MRG_MergeManager::CalculateMergeResult(c.n, upgraded, leftovers);
        EXPECT_EQ(upgraded, c.upgraded) << c.n;
        EXPECT_EQ(leftovers, c.leftovers) << c.n;
        // A merge never makes more pieces than it takes.
        EXPECT_LT(upgraded + leftovers, c.n) << c.n;
    }
}

struct EnergyCase {
    int newPieces;
    float multiplier;
    int energy;
};

// The multiplier loses its fraction before it is multiplied: 3 pieces at 2.5 give 3 x 2 = 6, not
// the 7 that cutting 7.5 would give, and 0.99 counts as 0.
TEST(MergeResult, EnergyIsTheNewPiecesTimesTheWholeMultiplier) {
    const EnergyCase cases[] = {{2, 1.9f, 2}, {3, 2.5f, 6}, {2, 0.0f, 0}, {1, 0.99f, 0}, {5, 1.0f, 5}};
    for (const EnergyCase& c : cases)
        EXPECT_EQ(MRG_MergeManager::ReleasedEnergy(c.newPieces, c.multiplier), c.energy) << c.newPieces << " x " << c.multiplier;
}

// Calls the merge rule directly on laid boards, without pointer input, and compares the cells and
// the recorded events afterwards. Rest passes the same node twice: as the cell where the piece
// comes to rest and as the record under the drop.
class MergeRule : public BoardFixture {
protected:
    // Every bus event as "Event id [x, y]", in the order raised.
    void Listen() {
        // Builds one handler per event name. The names are string literals, so the captured
        // pointer stays valid as long as the subscription. The id and cell are read while the
        // event is raised, which shows the piece's state at that moment.
        auto note = [this](const char* event) {
            return [this, event](MRG_NodeData* piece) {
                const MergePiecesSheetData* row = piece->MergePieceData();
                events.push_back(std::string(event) + " " + (row ? row->id : "?") + " [" + std::to_string(piece->IndexX) +
                                 ", " + std::to_string(piece->IndexY) + "]");
            };
        };
        bus->MergePieces.Add(note("MergePieces"));
        bus->Merge_5_Pieces.Add(note("Merge_5_Pieces"));
        bus->UnlockPiece.Add(note("UnlockPiece"));
        bus->DestroyRock.Add(note("DestroyRock"));
        bus->ProducePiece.Add(note("ProducePiece"));
    }

    // The piece at (x, y) comes to rest where it stands.
    bool Rest(int x, int y) { return rule->Merge(Node(x, y), Node(x, y)); }

    std::vector<std::string> events;
};

// Neighbours share a side. In the first board (1, 0) links the other two; in the second, (2, 1)
// touches (1, 0) only at a corner, so the call returns false and the board stays as it was.
TEST_F(MergeRule, ThreeInAnLShapeMergeButADiagonalDoesNot) {
    Lay({{"apple1", "apple1", ""}, {"", "apple1", ""}, {"", "", ""}});
    EXPECT_TRUE(Rest(1, 1));
    EXPECT_EQ(Ids(), (std::vector<std::string>{". . .", ". apple2 .", ". . ."}));

    Lay({{"apple1", "apple1", ""}, {"", "", "apple1"}});
    EXPECT_FALSE(Rest(2, 1));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple1 apple1 .", ". . apple1"}));
}

TEST_F(MergeRule, CompletingALineOfThreeUpgradesOnTheDropCell) {
    Lay({{"apple1", "apple1", "apple1", "pear1"}});
    Listen();
    EXPECT_TRUE(Rest(2, 0));
    EXPECT_EQ(Ids(), (std::vector<std::string>{". . apple2 pear1"}));
    MRG_NodeData* made = Node(2, 0);
    ASSERT_NE(made->ClickableNode(), nullptr);
    // The new piece's object is named after its kind and cell, and its sprite comes from its own
    // id, so these checks show that the visual was built for the upgraded piece and not kept from
    // an old one.
    EXPECT_EQ(made->ClickableNode()->GetGameObject().Name(), "NORMAL_Node [2, 0]");
    EXPECT_EQ(made->ClickableNode()->_spriteRenderer->sprite.texture, "art/merge/items/apple2.png");
    EXPECT_EQ(made->MergeObjectData()->name, "apple2");
    EXPECT_FALSE(made->IsLocked());
    EXPECT_FALSE(made->IsRocked);
    Frames(1);
    // The merged pieces' visuals are gone; the new one and the pear stay.
    EXPECT_EQ(VisualsUnder(board->boardParent).size(), 2u);
}

// Seven is 5 + 2: two upgraded and two leftovers. The rest cell (1, 1) and the one above it take
// the upgraded pieces, and the leftovers go to the cells on its left and right.
TEST_F(MergeRule, SevenMakeTwoUpgradedAndTwoLeftoversFromTheRestCellOutwards) {
    Lay({{"apple1", "apple1", "apple1", "apple1"}, {"apple1", "apple1", "apple1", ""}, {"", "", "", ""}});
    EXPECT_TRUE(Rest(1, 1));
    EXPECT_EQ(Ids(), (std::vector<std::string>{". apple2 . .", "apple1 apple2 apple1 .", ". . . ."}));
    // Node and visual each hold a cell index, and the two must agree after a merge. New pieces
    // must also be open to the next merge.
    for (BoardIndex cell : {BoardIndex{1, 0}, BoardIndex{0, 1}, BoardIndex{1, 1}, BoardIndex{2, 1}}) {
        MRG_NodeData* piece = Node(cell.x, cell.y);
        ASSERT_NE(piece->ClickableNode(), nullptr);
        EXPECT_EQ(piece->Index(), cell);
        EXPECT_EQ(piece->ClickableNode()->IndexX(), cell.x);
        EXPECT_TRUE(piece->IsMergable);
    }
}

// The merge is announced before any piece is consumed, and new pieces only after the last one is.
// Six give two upgraded pieces and one leftover, hence three ProducePiece events, the leftover
// last and under its old id. Consuming goes down column by column, but placing goes [0, 0], [1,
// 0], [0, 1].
TEST_F(MergeRule, AMergeOfSixWithALockAndARockRaisesItsEventsInOrder) {
    Lay({{"apple1", "apple1(2)", "apple1(Rock)"}, {"apple1", "apple1", "apple1"}});
    Listen();
    // Each consumed piece tells its own listeners (a producer stops) after its lock or rock.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            Node(x, y)->MergeSinglePiece.Add([this, x, y] {
                events.push_back("MergeSinglePiece [" + std::to_string(x) + ", " + std::to_string(y) + "]");
            });
    EXPECT_TRUE(Rest(0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{
                          "MergePieces apple1 [0, 0]", "Merge_5_Pieces apple1 [0, 0]", "MergeSinglePiece [0, 0]",
                          "MergeSinglePiece [0, 1]", "UnlockPiece apple1 [1, 0]", "MergeSinglePiece [1, 0]",
                          "MergeSinglePiece [1, 1]", "DestroyRock apple1 [2, 0]", "MergeSinglePiece [2, 0]",
                          "MergeSinglePiece [2, 1]", "ProducePiece apple2 [0, 0]", "ProducePiece apple2 [1, 0]",
                          "ProducePiece apple1 [0, 1]"}));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple2 apple2 .", "apple1 . ."}));
}

struct EventCountCase {
    int n;
    int merges, merges5;
};

TEST_F(MergeRule, OnlyGroupsOfFiveOrMoreCountAsMergesOfFive) {
    const EventCountCase cases[] = {{3, 1, 0}, {4, 1, 0}, {5, 1, 1}, {6, 1, 1}};
    for (const EventCountCase& c : cases) {
        std::vector<std::string> row(6, "");
        for (int i = 0; i < c.n; ++i) row[static_cast<size_t>(i)] = "apple1";
        Lay({row});
        events.clear();
        // Listen adds handlers on each pass. Without this removal the second case would note every
        // event twice and count 2 merges in place of 1.
        bus->MergePieces.RemoveAll();
        bus->Merge_5_Pieces.RemoveAll();
        bus->UnlockPiece.RemoveAll();
        bus->DestroyRock.RemoveAll();
        bus->ProducePiece.RemoveAll();
        Listen();
        ASSERT_TRUE(Rest(0, 0)) << c.n;
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("MergePieces"); }),
                  c.merges)
            << c.n;
        // The two names differ right after "Merge", so neither prefix test can count the other's
        // events.
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.starts_with("Merge_5_Pieces"); }),
                  c.merges5)
            << c.n;
    }
}

// Five pieces would be enough for a merge of five, so only the missing next level can be what
// refuses it. The refusal raises no event.
TEST_F(MergeRule, TheLastLevelOfAFamilyNeverMerges) {
    Lay({{"apple4", "apple4", "apple4"}, {"apple4", "apple4", ""}});
    Listen();
    EXPECT_FALSE(Rest(0, 0));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple4 apple4 apple4", "apple4 apple4 ."}));
}

// Five berries give two results by the usual count, here baskets on the rest cell (1, 0) and on
// (0, 0). They take the family of the named piece, not that of the berries.
TEST_F(MergeRule, AnExceptionalResultLetsTheLastLevelMergeIntoTheNamedPiece) {
    Lay({{"berry1", "berry1", "berry1"}, {"berry1", "berry1", ""}});
    EXPECT_TRUE(Rest(1, 0));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"basket basket .", ". . ."}));
    EXPECT_EQ(Node(1, 0)->MergeObjectData()->name, "basket");
    EXPECT_EQ(Node(1, 0)->Hierarchy(), "basket");
}

// The merge still counts: it returns true, uses up the three plums and raises MergePieces. No
// ProducePiece follows, since nothing was made.
TEST_F(MergeRule, AnExceptionalResultNamingNoPieceLeavesTheCellsEmpty) {
    Lay({{"plum1", "plum1", "plum1", "apple1"}});
    Listen();
    EXPECT_TRUE(Rest(0, 0));
    EXPECT_EQ(Ids(), (std::vector<std::string>{". . . apple1"}));
    EXPECT_EQ(events, (std::vector<std::string>{"MergePieces plum1 [0, 0]"}));
    Frames(1);
    EXPECT_EQ(VisualsUnder(board->boardParent).size(), 1u);
}

// Only (0, 0) and (1, 0) touch, which is one short. The record at (3, 1) is passed as the second
// argument and makes three; its cell is emptied like the others, and the result stands on the
// first argument's cell.
TEST_F(MergeRule, TheRecordUnderTheDropCountsWhereverItStands) {
    Lay({{"apple1", "apple1", "", ""}, {"", "", "", "apple1"}});
    EXPECT_TRUE(rule->Merge(Node(0, 0), Node(3, 1)));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple2 . . .", ". . . ."}));
}

// The two apples at the top touch, but the third at (2, 1) has only a pear and an empty cell
// beside it, so the group stops at two.
TEST_F(MergeRule, TwoPiecesAreNoGroup) {
    Lay({{"apple1", "apple1", "pear1"}, {"pear1", "", "apple1"}});
    Listen();
    EXPECT_FALSE(Rest(0, 0));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple1 apple1 pear1", "pear1 . apple1"}));
}

TEST_F(MergeRule, PiecesThatCannotMergeNeitherStartNorJoinAGroup) {
    Lay({{"apple1", "apple1", "apple1"}});
    // One such piece beside two that can: it does not join them.
    Node(2, 0)->IsMergable = false;
    // The piece at (2, 0) has the right id and touches the group, so only its flag keeps it out,
    // and the group is one short of a merge.
    EXPECT_EQ(rule->FindMergeGroupByNode(Node(0, 0), nullptr, 0), (MRG_MergeManager::Group{Node(0, 0), Node(1, 0)}));
    EXPECT_FALSE(Rest(0, 0));
    // Three such pieces, as piles are: none starts a merge.
    Node(0, 0)->IsMergable = false;
    Node(1, 0)->IsMergable = false;
    EXPECT_FALSE(Rest(1, 0));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple1 apple1 apple1"}));

    // Piles are such pieces.
    Lay({{"heap", "heap", "heap"}, {"heap", "", ""}});
    ASSERT_NE(dynamic_cast<MRG_NodeData_Pile*>(Node(0, 0)), nullptr);
    // The test sets no flag here: a pile comes off the board unable to merge.
    EXPECT_FALSE(Node(0, 0)->IsMergable);
    EXPECT_FALSE(Rest(0, 0));
    EXPECT_FALSE(Rest(1, 0));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"heap heap heap", "heap . ."}));
}

// The start comes first, then its neighbours (1, 0), (0, 1) and (2, 1), then (0, 0) one step
// further. That cell touches two members but is listed once, which is what the visited mark is
// for.
TEST_F(MergeRule, TheGroupIsBreadthFirstAndLeavesNoMarks) {
    Lay({{"apple1", "apple1", "pear1"}, {"apple1", "apple1", "apple1"}});
    const MRG_MergeManager::Group group = rule->FindMergeGroupByNode(Node(1, 1), Node(1, 1), 0);
    EXPECT_EQ(group, (MRG_MergeManager::Group{Node(1, 1), Node(1, 0), Node(0, 1), Node(2, 1), Node(0, 0)}));
    // A mark left behind would make a later search pass over that piece.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_FALSE(Node(x, y)->IsVisitedByMerge);
}

// The last argument sets how far the search reaches: 0 is a real merge's group, 1 adds the empty
// cells next to it, and 2 goes on through empty cells to further apples. With 2 the locked pear at
// x = 4 ends the walk, so the apple at x = 5 is not reached.
TEST_F(MergeRule, HintSearchesWidenOverOpenCells) {
    Lay({{"apple1(2)", "", "", "apple1", "pear1(2)", "apple1"}});
    // One: the open cells next to the locked piece, not beyond.
    EXPECT_EQ(rule->FindMergeGroupByNode(Node(0, 0), nullptr, 1), (MRG_MergeManager::Group{Node(0, 0), Node(1, 0)}));
    // Two: on through open cells to the next apple, stopped by the locked pear.
    EXPECT_EQ(rule->FindMergeGroupByNode(Node(0, 0), nullptr, 2),
              (MRG_MergeManager::Group{Node(0, 0), Node(1, 0), Node(2, 0), Node(3, 0)}));
}

}  // namespace
