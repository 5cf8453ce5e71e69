// Energy orbs and their makers: a tapped orb flies from lock to lock giving each what it
// needs; a maker's orb emerges from it and glides to its cell.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"
#include "mechanics/merge/MRG_NodeData_EnergyMaker.h"
#include "mechanics/merge/MRG_NodeData_EnergyOrb.h"
#include "mechanics/merge/MergeEnergyFixture.h"

namespace {

using namespace Merge;
using MergeTest::EnergyFixture;

// Plays energy orbs and makers on a small board and reads the outcome from its ids, remaining
// locks and visuals. A tap takes the orb off its cell and reserves charge for the nearest
// unvisited lock; on arrival the lock is lowered, and what is left goes to the next one. Because
// the flight runs over frames, a test taps first, then advances with Frames or FlyOut before it
// looks at locks. Makers place their product in a free cell, and an orb's visual glides there
// afterwards.
class Orbs : public EnergyFixture {
protected:
    void SetUp() override {
        EnergyFixture::SetUp();
        world->CreateObject("Movers")->AddComponent<MRG_MoveOnBoardManager>();
    }

    // Null when the cell is empty or holds another kind of piece.
    MRG_NodeData_EnergyOrb* Orb(int x, int y) const { return dynamic_cast<MRG_NodeData_EnergyOrb*>(Node(x, y)); }
    MRG_NodeData_EnergyMaker* Maker(int x, int y) const { return dynamic_cast<MRG_NodeData_EnergyMaker*>(Node(x, y)); }
    size_t Flying() const { return energy->OrbsInAction().size(); }
    // Frames until no orb flies, at most ten seconds.
    void FlyOut() {
        // The loop ends quietly at its limit, so a test has to check the result itself to notice
        // an orb that does not land.
        for (int i = 0; i < 600 && Flying() > 0; ++i) Frames(1);
    }
    // A missing visual or a missing mark also counts as not shown.
    bool HourglassShown(const MRG_NodeData& piece) const {
        const MRG_ClickableNode* visual = piece.ClickableNode();
        const engine::SpriteRenderer* mark = visual ? visual->_hourglassSprite.Get() : nullptr;
        return mark && mark->GetGameObject().ActiveSelf();
    }
};

TEST_F(Orbs, AnOrbOfFiveGivesTheNearestLockItsTwoAndFliesOnWithThreeToTheNext) {
    Lay({{"orb1", "pear1(2)", "", "pear2(6)"}, {"", "", "", ""}});
    MRG_NodeData_EnergyOrb* orb = Orb(0, 0);
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->energyOrbData.amount, 5);
    orb->OnInsideBoardItemTap();

    // Released: static, listed, its charge promised before the flight, the lock marked.
    EXPECT_TRUE(orb->isStatic);
    EXPECT_EQ(Flying(), 1u);
    EXPECT_EQ(orb->energyOrbData.amount, 3);
    EXPECT_TRUE(Node(1, 0)->IsVisitedByEnergy);
    // The orb has already given up 2 of its 5, but the lock still reads 2 until the orb arrives.
    EXPECT_EQ(Locks()[0], "- 2 - 6");
    EXPECT_EQ(orb->ClickableNode()->SortingOrder(), MRG_CONSTANTS::SORTING_ORDER_BOARD_HEALING_ORB);
    Frames(1);
    EXPECT_EQ(Ids()[0], ". pear1 . pear2");

    FlyOut();
    EXPECT_EQ(Flying(), 0u);
    // The first lock took 2 and opened. The remaining 3 went to the second: 6 - 3 = 3, so it stays
    // locked and is absent from the unlocked list.
    EXPECT_EQ(Locks()[0], "- - - 3");
    EXPECT_EQ(unlocked, std::vector<std::string>{"pear1 [1, 0]"});
    EXPECT_FALSE(AnyVisited());
    Frames(1);
    // The spent orb is gone; the two pears are all that is drawn.
    EXPECT_EQ(VisualsUnder(board->boardParent).size(), 2u);
}

TEST_F(Orbs, ALockedARockedOrAFlyingOrbIgnoresTaps) {
    for (const char* cell : {"orb1(2)", "orb1(Rock)"}) {
        Lay({{cell, "pear1(3)"}});
        Orb(0, 0)->OnInsideBoardItemTap();
        Frames(30);
        EXPECT_EQ(Flying(), 0u) << cell;
        EXPECT_EQ(Locks()[0].back(), '3') << cell;
        EXPECT_EQ(Ids()[0], "orb1 pear1") << cell;
    }
    Lay({{"orb1", "pear1(9)"}});
    // The tap takes the orb off the board, so this reference keeps the record alive for the second
    // tap.
    const std::shared_ptr<MRG_NodeData> orb = Node(0, 0)->shared_from_this();
    orb->OnInsideBoardItemTap();
    orb->OnInsideBoardItemTap();
    FlyOut();
    // 9 - 5 = 4: the charge was spent once in spite of two taps.
    EXPECT_EQ(Locks()[0], "- 4");
}

TEST_F(Orbs, ASecondOrbSkipsTheLockTheFirstIsOnItsWayToAndTakesTheNextNearest) {
    // Both orbs lie next to pear1. The first marks it as visited, so the second goes for pear2 two
    // cells below, and each lock ends at 9 - 5 = 4. Had both gone to pear1, it would have opened.
    Lay({{"orb1", "pear1(9)", "orb1"}, {"", "", ""}, {"", "", "pear2(9)"}});
    Orb(0, 0)->OnInsideBoardItemTap();
    Orb(2, 0)->OnInsideBoardItemTap();
    EXPECT_EQ(Flying(), 2u);
    FlyOut();
    EXPECT_EQ(Locks(), (std::vector<std::string>{"- 4 -", "- - -", "- - 4"}));
}

TEST_F(Orbs, AnOrbTappedWithNoLockLeftIsRemovedWithoutEffect) {
    Lay({{"orb1", "apple1"}});
    Orb(0, 0)->OnInsideBoardItemTap();
    EXPECT_EQ(Flying(), 0u);
    Frames(1);
    EXPECT_EQ(Ids()[0], ". apple1");
    EXPECT_EQ(VisualsUnder(board->boardParent).size(), 1u);
}

TEST_F(Orbs, ALockThatGoesDuringTheFlightGetsNothingAndTheOrbGoesOnWithWhatIsLeft) {
    Lay({{"orb1", "pear1(2)", "", "pear2(6)"}});
    Orb(0, 0)->OnInsideBoardItemTap();
    // The lock goes while 2 of the charge is already promised to it. That part is lost: pear2 gets
    // 3 and ends at 6 - 3 = 3, where a refund would have left 1.
    board->DestroyPiece(Node(1, 0)->shared_from_this());
    FlyOut();
    EXPECT_EQ(Locks()[0], "- - - 3");
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(Orbs, AnOrbWithoutAnEnergyOrbRowIsReportedAndTheBoardPlaysOn) {
    // Opened before the board is laid, since the report comes while the piece is being created.
    engine::LogCapture capture;
    Lay({{"orb9", "pear1(2)", "apple1", "apple1", "apple1"}});
    EXPECT_TRUE(capture.Contains("An orb without an EnergyOrb row: orb9", engine::LogLevel::Error));
    Orb(0, 0)->OnInsideBoardItemTap();
    Frames(1);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(Locks()[0], "- 2 - - -");
    EXPECT_TRUE(rule->Merge(Node(3, 0), Node(3, 0)));
    // The tap removed the orb although it had nothing to give, and the three apples merged into an
    // apple2 on the chosen cell.
    EXPECT_EQ(Ids()[0], ". pear1 . apple2 .");
}

TEST_F(Orbs, ClearingTheBoardForgetsTheFlyingOrbs) {
    Lay({{"orb1", "pear1(9)", "orb1", "pear2(9)"}});
    Orb(0, 0)->OnInsideBoardItemTap();
    Orb(2, 0)->OnInsideBoardItemTap();
    ASSERT_EQ(Flying(), 2u);
    board->ClearBoard();
    EXPECT_TRUE(energy->EnergyOrbInAction.empty());
    // Two seconds of frames let any leftover flight step run, which would otherwise touch pieces
    // that are gone.
    Frames(120);
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(Orbs, AQuickPressAndReleaseOnAnOrbReleasesIt) {
    Lay({{"orb1", "pear1(3)"}});
    MRG_ClickableNode* visual = Orb(0, 0)->ClickableNode();
    visual->OnPointerDown();
    // The press is held for just two frames, short enough to count as a tap.
    Frames(2);
    visual->OnPointerUp();
    EXPECT_EQ(Flying(), 1u);
    FlyOut();
    EXPECT_EQ(Locks()[0], "- -");
}

TEST_F(Orbs, AMakersOrbEmergesFromTheMakerAndGlidesToItsCell) {
    Lay({{"maker", "", "", "", "", ""}});
    MRG_NodeData_EnergyMaker* maker = Maker(0, 0);
    ASSERT_NE(maker, nullptr);
    const engine::Vec2 makerAt = maker->ClickableNode()->AnchoredPosition();
    maker->OnInsideBoardItemTap();
    // After one frame the orb already occupies its cell in the board's data, while its visual has
    // barely left the maker.
    Frames(1);
    MRG_NodeData_EnergyOrb* orb = Orb(1, 0);
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->energyOrbData.amount, 5);
    MRG_ClickableNode* visual = orb->ClickableNode();
    // Still near the maker and drawn above the pieces.
    EXPECT_LT(std::abs(visual->AnchoredPosition().x - makerAt.x), 0.5f);
    EXPECT_EQ(visual->SortingOrder(), MRG_CONSTANTS::SORTING_ORDER_BOARD_HEALING_ORB);
    // Time enough for the glide to finish; the visual must then sit exactly on the cell and be
    // back in the pieces' sorting order.
    Frames(120);
    const engine::Vec2 cell = board->GetPositionFromPoint(1, 0);
    EXPECT_FLOAT_EQ(visual->AnchoredPosition().x, cell.x);
    EXPECT_EQ(visual->SortingOrder(), MRG_CONSTANTS::SORTING_ORDER_BOARD);
    EXPECT_EQ(visual->IndexX(), 1);
    EXPECT_EQ(Ids()[0], "maker orb1 . . . .");
}

TEST_F(Orbs, AMakerOfOrdinaryPiecesPlacesThemAtOnce) {
    Lay({{"applemaker", "", "", "", "", ""}});
    Maker(0, 0)->OnInsideBoardItemTap();
    // No frame passes between the tap and these checks, so the piece and its visual must be in
    // place when the call returns.
    EXPECT_EQ(Ids()[0], "applemaker apple1 . . . .");
    const MRG_ClickableNode* visual = Node(1, 0)->ClickableNode();
    ASSERT_NE(visual, nullptr);
    EXPECT_FLOAT_EQ(visual->AnchoredPosition().x, board->GetPositionFromPoint(1, 0).x);
}

TEST_F(Orbs, AMakerDescribesItselfWithItsLivesLeftAndShowsNoHourglass) {
    Lay({{"maker", "slowmaker", "", "", "", ""}, {"", "", "", "", "", ""}});
    EXPECT_EQ(Maker(0, 0)->GetDescription(), "Makes orbs Lifes: 3");
    Maker(0, 0)->OnInsideBoardItemTap();
    // The tap that produced an orb cost the maker one of its three lives.
    EXPECT_EQ(Maker(0, 0)->GetDescription(), "Makes orbs Lifes: 2");

    MRG_NodeData_EnergyMaker* slow = Maker(1, 0);
    slow->PointerUpOnDoubleTapNode();
    Frames(1);
    EXPECT_FALSE(HourglassShown(*slow));
}

}  // namespace
