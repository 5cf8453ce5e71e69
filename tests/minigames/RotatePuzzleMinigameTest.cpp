// The rotate puzzle through the player's pointer: taps turn a piece a step either way by the
// half they land on, drags turn it in whole steps, and every piece upright ends the run.
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "minigames/MinigameElementButton.h"
#include "minigames/MinigameRotatePuzzle.h"
#include "minigames/PuzzlePointerWorld.h"
#include "ui/ClickCallback.h"

namespace minigame_test {
namespace {

// One puzzle with no pieces yet. Tests add them with Piece and start runs with Play, which
// scrambles the pieces, so a test that needs known angles sets them after Play.
class RotatePuzzleTest : public PuzzlePointerWorld {
protected:
    void SetUp() override {
        PuzzlePointerWorld::SetUp();
        engine::GameObject* object = world->CreateObject("Tiles");
        puzzle = object->AddComponent<Root::MinigameRotatePuzzle>();
        object->SetActive(false);
        Times(30, 20, 10, 100);
        reward->ConnectMinigame(*puzzle);
    }

    engine::Transform& Piece(engine::Vec2 at) {
        // The list's size numbers the piece, so names start again from Piece0 once a test has
        // emptied elementButtons.
        const std::string name = "Piece" + std::to_string(puzzle->elementButtons.size());
        engine::GameObject* o = world->CreateObject(name, &puzzle->GetGameObject(), true);
        o->SetLayer(kMinigameLayer);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        // The square reaches 1.2 units either side of the centre. Pieces 3 units apart therefore
        // leave a gap of 0.6, and a tap can't meet two of them.
        o->AddComponent<engine::BoxCollider2D>()->size = {2.4f, 2.4f};
        o->AddComponent<Root::ClickCallback>();
        puzzle->elementButtons.emplace_back(o->AddComponent<Root::MinigameElementButton>());
        return o->GetTransform();
    }
    static float Angle(const engine::Transform& t) {
        float a = std::fmod(t.Rotation(), 360.0f);
        return a < 0 ? a + 360 : a;
    }
    // Presses at one point, moves to another the next frame and holds there a frame.
    void PressAndMove(engine::Vec2 from, engine::Vec2 to) {
        // The button stays down when this returns, so a test can read the state in the middle of a
        // drag. Release has to follow before another press.
        engine::Input::Of(*world).Script().Press(Pixel(from)).MoveMouse(Pixel(to)).Wait();
        Step(3);
    }
    void Release() {
        engine::Input::Of(*world).Script().Release();
        Step(2);
    }

    Root::MinigameRotatePuzzle* puzzle = nullptr;
};

// With a single piece, CheckWin depends on that piece's angle alone. The cases put the limit
// between 0.999 and 1.5 degrees on either side, and whole turns such as 360.5 or 720 count as
// upright too.
TEST_F(RotatePuzzleTest, UprightIsWithinTheToleranceOfNoTurnEitherSide) {
    struct Case {
        float angle;
        bool upright;
    } cases[] = {{0, true},      {0.999f, true},        {1.5f, false},  {359.9999f, true}, {359.2f, true},
                 {358.5f, false}, {89.99998f, false},   {360.5f, true}, {-0.5f, true},     {720, true}, {180, false}};
    engine::Transform& piece = Piece({0, 0});
    for (const Case& c : cases) {
        Play(*puzzle);
        piece.SetRotation(c.angle);
        puzzle->CheckWin();
        // A win forbids input at once and finishes a second later.
        EXPECT_EQ(!puzzle->_allowRotation, c.upright) << c.angle;
        StepSeconds(1.1f);
        EXPECT_EQ(puzzle->finished, c.upright) << c.angle;
        // Ends the run whether or not it was won, so that the next case starts from a fresh Play.
        puzzle->OnMinigameFinish(true);
    }
}

TEST_F(RotatePuzzleTest, ATapTurnsOneAnimatedStepByTheHalfItLandsOn) {
    struct Case {
        float dx;  // where the tap lands beside the centre
        // A tap exactly on the centre counts as the right half and turns clockwise, which lowers
        // the angle.
        float turn;
    } cases[] = {{0.6f, -30}, {0, -30}, {-0.6f, 30}};
    engine::Transform& piece = Piece({0, 0});
    Piece({3, 0}).SetRotation(90);  // keeps the puzzle from being solved
    for (const Case& c : cases) {
        Play(*puzzle);
        // From 120 a step leads to 90 or 150. Neither is upright, so no win follows the turn and
        // _allowRotation can come back.
        piece.SetRotation(120);
        TapAt({c.dx, 0.3f});
        EXPECT_FALSE(puzzle->_allowRotation) << c.dx;  // animating
        // TapAt has stepped four frames, enough for the turn to have begun but not to have ended,
        // hence the open range between 0.1 and 29.9 degrees.
        const float midway = piece.Rotation();
        EXPECT_GT(std::fabs(midway - 120), 0.1f) << c.dx;
        EXPECT_LT(std::fabs(midway - 120), 29.9f) << c.dx;
        TapAt({c.dx, 0.3f});  // ignored while it turns
        StepSeconds(1.1f);
        EXPECT_TRUE(puzzle->_allowRotation) << c.dx;
        EXPECT_FLOAT_EQ(piece.Rotation(), 120 + c.turn) << c.dx;
        puzzle->OnMinigameFinish(true);
    }
}

TEST_F(RotatePuzzleTest, ADragTurnsWholeStepsOnlyAndIsNoTap) {
    struct Case {
        float steps;  // of the drag round the centre, anticlockwise
        // The part of a step left over is dropped, not rounded: 2.7 steps are 81 degrees and turn
        // 60, and 0.9 steps are 27 degrees and turn nothing.
        float turned;
    } cases[] = {{2.7f, 60}, {0.9f, 0}, {-1.2f, -30}};
    engine::Transform& piece = Piece({0, 0});
    Piece({3, 0}).SetRotation(90);
    for (const Case& c : cases) {
        Play(*puzzle);
        piece.SetRotation(150);
        const float radians = c.steps * 30 * engine::kDeg2Rad;
        // Both ends lie on a circle of radius 1 round the piece's centre, so the pointer sweeps
        // exactly the case's angle, starting from 0 degrees, and stays on the collider.
        PressAndMove({1, 0}, {std::cos(radians), std::sin(radians)});
        // Read before the release: a drag turns the piece at once, while the button is still down.
        EXPECT_FLOAT_EQ(piece.Rotation(), 150 + c.turned) << c.steps;
        EXPECT_EQ(puzzle->_wasDragged, c.turned != 0) << c.steps;
        Release();
        StepSeconds(1.1f);
        // Only a press that turned nothing by dragging is a tap on release.
        if (c.turned != 0) EXPECT_FLOAT_EQ(piece.Rotation(), 150 + c.turned) << c.steps;
        else EXPECT_NE(piece.Rotation(), 150.0f) << c.steps;
        puzzle->OnMinigameFinish(true);
    }
}

// Steps run from 0 to 12, and 0 and 360 degrees count as two different steps though both are
// upright. That makes 13 steps used twice, room for 26 pieces.
TEST_F(RotatePuzzleTest, TheScrambleUsesEachStepAtMostTwiceUntilNoneIsLeft) {
    struct Case {
        int pieces;
        int warnings;
    } cases[] = {{25, 0}, {26, 1}, {28, 3}};
    for (const Case& c : cases) {
        // The list is emptied together with the children, so the next Play meets just the new
        // pieces.
        puzzle->elementButtons.clear();
        for (auto& child : puzzle->GetGameObject().Children()) world->Destroy(child.get());
        Frames(1);
        for (int i = 0; i < c.pieces; ++i) Piece({-4.0f + 0.3f * static_cast<float>(i), 2});
        engine::LogCapture capture;
        Play(*puzzle);
        int warnings = 0;
        for (const auto& e : capture.Entries())
            warnings += e.message.find("Tiles : too many elements to solve random rotation with given parameters") !=
                        std::string::npos;
        EXPECT_EQ(warnings, c.warnings) << c.pieces;
        std::map<int, int> used;
        for (const auto& weak : puzzle->elementButtons) {
            const float r = weak->GetTransform().Rotation();
            const int step = static_cast<int>(std::lround(r / 30));
            EXPECT_FLOAT_EQ(r, step * 30.0f) << c.pieces;
            EXPECT_GE(step, 0);
            EXPECT_LE(step, 12);
            ++used[step];
        }
        int over = 0;
        // Counts the uses beyond two. With 28 pieces the sum is 2 only if all 13 steps were used
        // at least twice; a step used once would push it to 3 or more.
        for (const auto& [step, n] : used) over += n > 2 ? n - 2 : 0;
        EXPECT_EQ(over, c.pieces > 26 ? c.pieces - 26 : 0) << c.pieces;
        puzzle->OnMinigameFinish(true);
    }
}

TEST_F(RotatePuzzleTest, TurnedUprightThePuzzleEndsASecondLaterTwiceAlike) {
    engine::Transform& left = Piece({-1.5f, 0});
    engine::Transform& right = Piece({1.5f, 0});
    for (int run = 0; run < 2; ++run) {
        outcomes.clear();
        Play(*puzzle);
        EXPECT_TRUE(puzzle->_allowRotation) << run;
        left.SetRotation(30);
        // The two pieces stand one step from upright on opposite sides, so the run needs a turn in
        // each direction: 30 down to 0 and 330 up to 360.
        right.SetRotation(330);
        TapAt({-1.0f, 0});  // the left piece's right half: clockwise to 0
        StepSeconds(1.1f);
        EXPECT_FALSE(puzzle->finished) << run;
        TapAt({1.0f, 0});  // the right piece's left half: anticlockwise to 360
        // With the tap's four frames this makes 71, about 1.11 s: the turn is over and the win has
        // forbidden input, but the second before the finish is still running.
        StepSeconds(1.05f);
        EXPECT_FALSE(puzzle->_allowRotation) << run;
        EXPECT_FALSE(puzzle->finished) << run;
        StepSeconds(1.0f);
        EXPECT_TRUE(puzzle->finished) << run;
        EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << run;
    }
}

TEST_F(RotatePuzzleTest, AutoplayEndsTheRunNotInterruptedAndRestartKeepsTheTurns) {
    engine::Transform& piece = Piece({0, 0});
    Play(*puzzle);
    piece.SetRotation(60);
    Press(popup->RestartButton);
    // A restart doesn't scramble again, so the player's turns survive it.
    EXPECT_FLOAT_EQ(piece.Rotation(), 60);
    // The finish comes within two frames here, without the second that follows a win by hand.
    puzzle->ShowMinigameResultAndFinish();
    Step(2);
    EXPECT_TRUE(puzzle->finished);
    EXPECT_FALSE(puzzle->Interrupted());
}

}  // namespace
}  // namespace minigame_test
