// Hints: which pieces of a kind form a group worth showing, and the turn over the groups.
#include <string>
#include <vector>

#include "mechanics/merge/MRG_HintManager.h"
#include "mechanics/merge/MergeBoardFixture.h"

namespace {

using namespace Merge;

// Groups() asks for the groups directly and leaves the turn alone, while the ShowHint calls move
// the turn that Shown() reads. The tests use the first for which groups exist and the second for
// which comes next.
class MergeHints : public MergeTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        hints = bus->GetGameObject().AddComponent<MRG_HintManager>();
    }
    // Each group as "id: [x, y] [x, y] ...", in the order found.
    std::vector<std::string> Groups() const {
        std::vector<std::string> out;
        std::optional<MRG_HintManager::Groups> groups = hints->GetGroupsToHint();
        // "none" means there is no board to search; a board without any group gives an empty list
        // instead. The tests rely on the difference.
        if (!groups) return {"none"};
        for (const auto& [id, pieces] : *groups) {
            std::string line = id + ":";
            for (const MRG_NodeData* p : pieces)
                line += " [" + std::to_string(p->IndexX) + ", " + std::to_string(p->IndexY) + "]";
            out.push_back(line);
        }
        return out;
    }
    std::string Shown() const {
        // The position indexes the groups in the order found. It is valid only after a request
        // that found at least one group, since an empty list has nothing to read.
        return (hints->groupsToHint.begin() + hints->actualGroupToHint)->first;
    }
    MRG_HintManager* hints = nullptr;
};

struct HintCase {
    const char* what;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> groups;
};

// A coin or a heap is worth a hint alone if free. Other kinds need three pieces, at least one of
// them free: free ones count wherever they lie, held ones only if a merge can reach them.
TEST_F(MergeHints, WhichPiecesOfAKindAreWorthAHint) {
    // Pieces are met column by column, so [0, 3] comes before [2, 2]. In the walled case the
    // locked apple at (3, 0) touches only the rock at (2, 0) and the lock at (3, 1); the free
    // pear2 at (2, 1) is diagonal to it and opens no way in.
    const HintCase cases[] = {
        {"an empty board", {{"", ""}, {"", ""}}, {}},
        {"every piece locked or rocked", {{"apple1(2)", "apple1(Rock)", "apple1(3)"}, {"", "", ""}}, {}},
        {"one free coin", {{"coin1", ""}, {"", ""}}, {"coin1: [0, 0]"}},
        {"a locked coin", {{"coin1(2)", ""}, {"", ""}}, {}},
        {"two free pieces", {{"apple1", ""}, {"", "apple1"}}, {}},
        {"three free pieces anywhere",
         {{"apple1", "", ""}, {"", "pear1", ""}, {"", "", "apple1"}, {"apple1", "", ""}},
         {"apple1: [0, 0] [0, 3] [2, 2]"}},
        {"two free and a locked one a merge reaches",
         {{"apple1", "apple1", "apple1(2)"}, {"", "", ""}},
         {"apple1: [0, 0] [1, 0] [2, 0]"}},
        // A free piece of another kind could move away, so only held ones wall it off.
        {"two free and a locked one walled off",
         {{"apple1", "apple1", "pear1(Rock)", "apple1(2)"}, {"", "", "pear2", "pear1(3)"}},
         {}},
        {"one free and two held ones together",
         {{"apple1", "apple1(2)", "apple1(Rock)"}, {"", "", ""}},
         {"apple1: [0, 0] [1, 0] [2, 0]"}},
        {"one free and one locked", {{"apple1", "apple1(2)"}, {"", ""}}, {}},
        {"a pile alone, and kinds in the order first met",
         {{"pear1", "heap", "apple1"}, {"pear1", "apple1", "apple1"}, {"pear1", "", ""}},
         {"pear1: [0, 0] [0, 1] [0, 2]", "heap: [1, 0]", "apple1: [1, 1] [2, 0] [2, 1]"}},
    };
    for (const HintCase& c : cases) {
        Lay(c.rows);
        EXPECT_EQ(Groups(), c.groups) << c.what;
    }
}

// Nothing is laid out here, so the request must cope with having no groups at all and leave the
// position at 0.
TEST_F(MergeHints, NoBoardNoGroupsAndARequestShowsNothing) {
    EXPECT_EQ(Groups(), std::vector<std::string>{"none"});
    hints->ShowHint(true);
    EXPECT_TRUE(hints->groupsToHint.empty());
    EXPECT_EQ(hints->actualGroupToHint, 0);
}

TEST_F(MergeHints, SuccessiveRequestsTakeTheGroupsInTurnStartingWithTheSecond) {
    // A (apple1) is met first, B (pear1) second.
    Lay({{"apple1", "pear1"}, {"apple1", "pear1"}, {"apple1", "pear1"}});
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // The position starts at 0 and moves on before it is shown, so two groups give 1, 0, 1, 0.
        // The first request therefore shows pear1, not apple1.
        hints->ShowHintOnDemand();
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"pear1", "apple1", "pear1", "apple1"}));

    // One group: always that one.
    Lay({{"apple1", ""}, {"apple1", ""}, {"apple1", ""}});
    hints->ShowHint(false);
    // With a single group, 0 is the only valid position.
    EXPECT_EQ(hints->actualGroupToHint, 0);
    EXPECT_EQ(Shown(), "apple1");
}

TEST_F(MergeHints, TheTurnWalksOverWhateverGroupsExistAtEachRequest) {
    Lay({{"apple1", "pear1", "coin1"}, {"apple1", "pear1", ""}, {"apple1", "pear1", ""}});
    // Three groups exist, so two requests move the position from 0 to 1 and then to 2, the coin.
    hints->ShowHint(true);
    hints->ShowHint(true);
    EXPECT_EQ(Shown(), "coin1");
    // Two groups left: position 3 does not exist, so the turn starts over.
    Lay({{"apple1", "pear1", ""}, {"apple1", "pear1", ""}, {"apple1", "pear1", ""}});
    hints->ShowHint(true);
    // The turn goes back to the start and is not a remainder: 3 % 2 would give 1 and show pear1,
    // while the expected position is 0.
    EXPECT_EQ(hints->actualGroupToHint, 0);
    EXPECT_EQ(Shown(), "apple1");
}

}  // namespace
