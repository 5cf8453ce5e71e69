// Energy: how a released amount is shared out among the nearest locked pieces, and what a
// merge releases.
#include <string>
#include <vector>

#include "mechanics/merge/MergeEnergyFixture.h"

namespace {

using namespace Merge;
using MergeTest::EnergyFixture;

// Boards are written as text here: "pear1(3)" is a piece behind a lock of 3, and "pear1(Rock)" is
// held by a rock, which energy never counts as a lock. The tests first check the shares found,
// then what releasing them does, then a whole merge.
class MergeEnergy : public EnergyFixture {
protected:
    // The shares as "x,y:amount", in the order given.
    static std::vector<std::string> Shares(const std::vector<MRG_EnergyManager::ItemToUnlock>& items) {
        std::vector<std::string> out;
        for (const auto& item : items)
            out.push_back(std::to_string(item.MRG_NodeData->IndexX) + "," + std::to_string(item.MRG_NodeData->IndexY) +
                          ":" + std::to_string(item.Amount));
        return out;
    }
};

// Coordinates are column first, so `from` {1, 1} means the second entry of the second row, and a
// share "1,0:2" gives 2 to the second entry of the top row.
struct ShareCase {
    const char* what;
    std::vector<std::vector<std::string>> rows;
    BoardIndex from;
    int amount;
    std::vector<std::string> shares;
};

TEST_F(MergeEnergy, EnergyGoesToTheNearestLocksEachTakingWhatItNeedsAndTheLastTheRest) {
    // With 7 to give, the lock of 3 takes 3 and the lock of 10 gets the remaining 4. With 5 to
    // give and a single lock of 2, the other 3 are lost. A share never exceeds what its lock still
    // needs.
    const ShareCase cases[] = {
        {"nothing to share", {{"apple1", "pear1(3)"}}, {0, 0}, 0, {}},
        {"locks 3 and 10 share 7", {{"apple1", "pear1(3)", "pear1(10)"}}, {0, 0}, 7, {"1,0:3", "2,0:4"}},
        {"the far lock is served second", {{"pear1(10)", "", "apple1", "pear1(3)"}}, {2, 0}, 7, {"3,0:3", "0,0:4"}},
        {"the rest beyond the last lock is dropped", {{"apple1", "", "pear1(2)"}}, {0, 0}, 5, {"2,0:2"}},
        {"an exact amount opens and stops", {{"apple1", "pear1(3)", "pear1(3)"}}, {0, 0}, 3, {"1,0:3"}},
        {"a tie goes to the upper row", {{"", "pear1(2)", ""}, {"pear1(2)", "apple1", ""}}, {1, 1}, 3, {"1,0:2", "0,1:1"}},
        {"a tie in a row goes to the left", {{"pear1(2)", "apple1", "pear1(2)"}}, {1, 0}, 3, {"0,0:2", "2,0:1"}},
        {"no lock on the board", {{"apple1", "pear1", "pear1(Rock)"}}, {0, 0}, 4, {}},
    };
    for (const ShareCase& c : cases) {
        Lay(c.rows);
        const auto items = energy->FindItemsToUnlock(c.amount, *Node(c.from.x, c.from.y));
        EXPECT_EQ(Shares(items), c.shares) << c.what;
        // The search must leave no visited mark behind, because a marked lock is skipped by the
        // next search.
        EXPECT_FALSE(AnyVisited()) << c.what;
    }
}

TEST_F(MergeEnergy, ReleasingTheSharesOpensTheFirstLockOnceAndLowersTheSecond) {
    Lay({{"apple1", "pear1(3)", "pear1(10)"}});
    // The 7 splits into 3 and 4: the first lock goes from 3 to 0 and opens, the second from 10 to
    // 6.
    energy->ReleaseEnergy(energy->FindItemsToUnlock(7, *Node(0, 0)));
    EXPECT_EQ(Locks(), std::vector<std::string>{"- - 6"});
    EXPECT_EQ(Node(1, 0)->LockLevel(), 0);
    // A lock that is only lowered raises no unlock, so the second pear is absent here.
    EXPECT_EQ(unlocked, std::vector<std::string>{"pear1 [1, 0]"});
}

TEST_F(MergeEnergy, ALockPromisedToAFlyingOrbIsPassedOver) {
    Lay({{"apple1", "pear1(3)", "pear1(4)"}});
    // The mark is set by hand in place of an orb on its way. The nearer lock of 3 is then skipped,
    // the lock of 4 takes 4 of the 5, and the last 1 finds no taker.
    Node(1, 0)->IsVisitedByEnergy = true;
    EXPECT_EQ(Shares(energy->FindItemsToUnlock(5, *Node(0, 0))), std::vector<std::string>{"2,0:4"});
    // The orb's own mark stays until it arrives.
    EXPECT_TRUE(Node(1, 0)->IsVisitedByEnergy);
}

struct MergeEnergyCase {
    const char* multiplier;  // none when null
    std::vector<std::string> locksAfter;
    std::vector<std::string> unlockedAfter;
};

// The two new pieces are multiplied by the multiplier with its fraction cut off. "1.9" releases 2
// and lowers 3 to 1; "2" releases 4, which opens the 3 and takes 1 from the 5; "4" releases 8,
// exactly enough for both. Without a multiplier nothing is released.
TEST_F(MergeEnergy, AMergeReleasesItsNewPiecesTimesTheWholeMultiplierNearTheRestCell) {
    // Four apples make two new pieces; the pear is the lock nearest to the rest cell.
    const MergeEnergyCase cases[] = {
        {nullptr, {"- - - - 3 5"}, {}},
        {"1.9", {"- - - - 1 5"}, {}},
        {"2", {"- - - - - 4"}, {"pear1 [4, 0]"}},
        {"4", {"- - - - - -"}, {"pear1 [4, 0]", "pear2 [5, 0]"}},
    };
    for (const MergeEnergyCase& c : cases) {
        // Parameters and the unlock list outlive a case, so both are emptied or one case would
        // leak into the next.
        balance.parameters.clear();
        if (c.multiplier) SetMultiplier(c.multiplier);
        unlocked.clear();
        Lay({{"apple1", "apple1", "apple1", "apple1", "pear1(3)", "pear2(5)"}});
        ASSERT_TRUE(rule->Merge(Node(3, 0), Node(3, 0))) << (c.multiplier ? c.multiplier : "none");
        EXPECT_EQ(Locks(), c.locksAfter) << (c.multiplier ? c.multiplier : "none");
        EXPECT_EQ(unlocked, c.unlockedAfter) << (c.multiplier ? c.multiplier : "none");
        EXPECT_FALSE(AnyVisited());
    }
}

}  // namespace
