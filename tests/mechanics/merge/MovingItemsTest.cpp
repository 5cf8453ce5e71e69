// Glides of piece visuals on the board and beside it, and sending a record to a cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MergeBoardFixture.h"

namespace {

using engine::Vec2;
using Merge::BoardIndex;

// The expected distances rest on Frames stepping by this length when it is given no other.
constexpr float kFrame = 1.0f / 60.0f;

class MovingPieces : public MergeTest::BoardFixture {
protected:
    // Lays the board anew, so each call gives a visual at rest in the first cell; a pointer from
    // an earlier call must not be used afterwards. The cells to the right and below are empty.
    Merge::MRG_ClickableNode* OnePiece() {
        Lay({{"apple1", "", ""}, {"", "", ""}});
        Frames(1);
        return Node(0, 0)->ClickableNode();
    }
};

TEST_F(MovingPieces, ABoardGlideGainsItsAccelerationEveryFrame) {
    // A velocity of 0 and an acceleration of -1 stand for "not given", while an acceleration of 0
    // is a real value. The steps of the first case are 1/60, 2/60, 3/60 and 4/60, those of the
    // second 0.3/60 to 0.6/60, and the third takes 2/60 each time.
    const struct {
        const char* label;
        float velocity, acceleration;  // as passed
        float startSpeed, gain;        // as used
    } cases[] = {
        {"0 and -1 keep the visual's own 1 and 1", 0, -1, 1, 1},
        {"0.3 and 0.1 replace them", 0.3f, 0.1f, 0.3f, 0.1f},
        {"acceleration 0 keeps the speed", 2, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Merge::MRG_ClickableNode* visual = OnePiece();
        const Vec2 start = visual->AnchoredPosition();
        // The target is 100 away while the four steps cover at most 10/60 in all, so no step is
        // cut short by arriving.
        visual->MovePieceOnBoard({start.x + 100, start.y}, {}, c.velocity, c.acceleration);
        // A visual is inactive for as long as it glides and becomes active again on arrival.
        EXPECT_FALSE(visual->isActive);
        float previous = start.x;
        for (int frame = 0; frame < 4; ++frame) {
            // The first step is taken at the start, each next one in a frame.
            if (frame > 0) Frames(1);
            const float x = visual->AnchoredPosition().x;
            // Measured from the previous frame and not from the start, so a wrong gain shows in
            // the very frame where it happens.
            EXPECT_NEAR(x - previous, (c.startSpeed + c.gain * static_cast<float>(frame)) * kFrame, 1e-5f)
                << "frame " << frame;
            previous = x;
        }
        EXPECT_FLOAT_EQ(visual->AnchoredPosition().y, start.y);
    }
}

TEST_F(MovingPieces, ABoardGlideEndsExactlyOnItsTargetAndCallsBackOnce) {
    Merge::MRG_ClickableNode* visual = OnePiece();
    // About 1.36 away. With speeds 1, 2, 3 and so on, n steps cover n(n+1)/2 sixtieths: the 6
    // steps taken after 5 frames make 0.35, and the 13th step is the first to reach the target.
    const Vec2 target{visual->AnchoredPosition().x + 1.3f, visual->AnchoredPosition().y - 0.4f};
    int calls = 0, steps = 0;
    visual->MovePieceOnBoard(target, [&] { ++calls; }, 0, -1, [&] { ++steps; });
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(visual->isActive);
    Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(steps, 5);
    EXPECT_TRUE(visual->isActive);
    // Compared exactly: the last step has to put the visual on the target itself, since adding up
    // steps would overshoot or leave a rounding error.
    EXPECT_EQ(visual->AnchoredPosition().x, target.x);
    EXPECT_EQ(visual->AnchoredPosition().y, target.y);
    EXPECT_FALSE(visual->moveOnBoardRoutine.IsRunning());
}

TEST_F(MovingPieces, AGlideToWhereTheVisualIsCallsBackAtOnce) {
    Merge::MRG_ClickableNode* visual = OnePiece();
    int calls = 0;
    visual->MovePieceOnBoard(visual->AnchoredPosition(), [&] { ++calls; });
    // No frame has run since the call, so the callback came from inside MovePieceOnBoard. Callers
    // must have their state ready before they start a glide.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(visual->isActive);
}

TEST_F(MovingPieces, ANewGlideDropsTheCallbackOfTheOneItReplaces) {
    Merge::MRG_ClickableNode* visual = OnePiece();
    const Vec2 start = visual->AnchoredPosition();
    int first = 0, second = 0;
    visual->MovePieceOnBoard({start.x + 2, start.y}, [&] { ++first; });
    Frames(3);
    // After 3 frames the first glide has covered 10/60 of its 2 units, so it is replaced in
    // flight. Its callback is dropped, not called early, so whatever a caller does on landing is
    // lost when another glide takes over.
    visual->MovePieceOnBoard(start, [&] { ++second; });
    Frames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(visual->AnchoredPosition().x, start.x);
}

TEST_F(MovingPieces, AGlideWhoseVisualIsDestroyedNeverCallsBack) {
    Merge::MRG_ClickableNode* visual = OnePiece();
    int calls = 0;
    visual->MovePieceOnBoard({visual->AnchoredPosition().x + 2, 0}, [&] { ++calls; });
    Frames(2);
    // The visual goes with the board, so its pointer is not used from here on and only the counter
    // is looked at.
    board->ClearBoard();
    Frames(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(MovingPieces, AnOffBoardGlideKeepsItsSpeedAndWaitsWhileThePointerDragsIt) {
    Merge::MRG_ClickableNode* visual = OnePiece();
    // Off the board the speed comes from the visual and does not grow: 3/60 in the first step and
    // 9/60 after two more.
    visual->ScreenVelocity = 3;
    const engine::Vec3 start = visual->GetTransform().Position();
    int calls = 0;
    visual->MovePieceOnScreen({start.x + 1, start.y}, [&] { ++calls; });
    // One step at the start, then one a frame, all alike.
    EXPECT_NEAR(visual->GetTransform().Position().x - start.x, 3 * kFrame, 1e-5f);
    Frames(2);
    EXPECT_NEAR(visual->GetTransform().Position().x - start.x, 9 * kFrame, 1e-5f);
    visual->IsMovingByMouse = true;
    // Compared exactly below, since a dragged visual must not move at all. The glide is suspended
    // and not cancelled: 3 of its 20 steps are done, and the other 17 fit into the 30 frames after
    // the release.
    const float held = visual->GetTransform().Position().x;
    Frames(30);
    EXPECT_EQ(visual->GetTransform().Position().x, held);
    EXPECT_EQ(calls, 0);
    visual->IsMovingByMouse = false;
    Frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(visual->GetTransform().Position().x, start.x + 1);
    // The target has only x and y, so the glide must leave the depth as it was.
    EXPECT_EQ(visual->GetTransform().Position().z, start.z);
    EXPECT_TRUE(visual->isActive);
}

TEST_F(MovingPieces, AStoppedOffBoardGlideNeverCallsBack) {
    Merge::MRG_ClickableNode* visual = OnePiece();
    int calls = 0;
    visual->MovePieceOnScreen({visual->GetTransform().Position().x + 1, 0}, [&] { ++calls; }, 0.5f);
    Frames(2);
    visual->StopMoveOnScreenRoutine();
    // Stopping is not arriving: the callback is discarded, so a caller that stops a glide must do
    // the landing work itself.
    Frames(200);
    EXPECT_EQ(calls, 0);
}

TEST_F(MovingPieces, SendingARecordToACellTakesTheCellAtOnceOnlyWhenAskedTo) {
    // In both cases the visual glides to column 2, row 1. What differs is the record: with the
    // change its index, its name and the grid's cell [2, 1] follow within the call, without it all
    // three stay at [0, 0].
    const struct {
        bool changeIndex;
        BoardIndex gridHoldsAt;  // where the grid holds the record after the call
        std::string name;
    } cases[] = {
        {true, {2, 1}, "NORMAL_Node [2, 1]"},
        {false, {0, 0}, "NORMAL_Node [0, 0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changeIndex ? "changing the index" : "keeping the index");
        Lay({{"apple1", "", ""}, {"", "", ""}});
        Frames(1);
        Merge::MRG_NodeData* piece = Node(0, 0);
        Merge::MRG_ClickableNode* visual = piece->ClickableNode();
        int sent = 0, landed = 0;
        // Counts the record's own signal, which is raised once by the call itself, before any
        // frame, while the landing callback waits for the glide to end.
        piece->MoveToPointSinglePiece.Add([&] { ++sent; });
        piece->MoveNodeToPoint({2, 1}, [&] { ++landed; }, 0, -1, {}, c.changeIndex);
        EXPECT_EQ(sent, 1);
        // With the index changed the grid holds the same record in two cells at this point, [0, 0]
        // and [2, 1].
        EXPECT_EQ(Node(c.gridHoldsAt.x, c.gridHoldsAt.y), piece);
        // The cell left is the caller's to empty.
        EXPECT_EQ(Node(0, 0), piece);
        EXPECT_EQ(piece->Index(), c.gridHoldsAt);
        EXPECT_EQ(visual->GetGameObject().Name(), c.name);
        Frames(60);
        EXPECT_EQ(landed, 1);
        const Vec2 cell = board->GetPositionFromPoint(2, 1);
        EXPECT_EQ(visual->AnchoredPosition().x, cell.x);
        EXPECT_EQ(visual->AnchoredPosition().y, cell.y);
    }
}

TEST_F(MovingPieces, SendingARecordImmediatelyPlacesItWithoutCallback) {
    Lay({{"apple1", ""}});
    Frames(1);
    Merge::MRG_NodeData* piece = Node(0, 0);
    int landed = 0;
    // The last two arguments change the index and skip the glide. The callback is then not called
    // at all, so code that relies on it for the landing must not ask for an immediate move.
    piece->MoveNodeToPoint({1, 0}, [&] { ++landed; }, 0, -1, {}, true, true);
    Frames(10);
    EXPECT_EQ(landed, 0);
    const Vec2 cell = board->GetPositionFromPoint(1, 0);
    EXPECT_EQ(piece->ClickableNode()->AnchoredPosition().x, cell.x);
    EXPECT_TRUE(piece->ClickableNode()->isActive);
}

TEST_F(MovingPieces, APieceSentFromBesideTheBoardMovesUnderTheCellsKeepingItsWorldPoint) {
    Lay({{"", ""}});
    Frames(1);
    // The board has only two cells in one row, so column 5 lies outside it and the grid does not
    // hold the piece. The handle returned here is kept until the last line, where the grid's
    // record is compared with it.
    auto piece = Merge::MRG_NodeData::SetItemOutsideBoard(5, 1, "apple1", Merge::MRG_ObjectLocationEnum::OUTSIDE);
    Merge::MRG_ClickableNode* visual = piece->ClickableNode();
    const engine::Vec3 before = visual->GetTransform().Position();
    piece->MoveNodeToPoint({1, 0});
    EXPECT_EQ(visual->GetGameObject().Parent(), board->boardParent.Get());
    // From where it was, the glide's first step away (speed 1 for one frame).
    const engine::Vec3 after = visual->GetTransform().Position();
    // Changing the parent must not shift the visual in the world. A jump would add to the
    // distance, which has to be one step of 1/60; it is taken with hypot because the glide may run
    // at a slant.
    EXPECT_NEAR(std::hypot(after.x - before.x, after.y - before.y), kFrame, 1e-4f);
    Frames(60);
    EXPECT_EQ(Node(1, 0), piece.get());
}

}  // namespace
