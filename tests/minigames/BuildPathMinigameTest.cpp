// The build path through the player's pointer: taps turn pipes a quarter clockwise, accepted
// orientations solve it, restarts return to the scrambled start, and a second launch plays alike.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/MinigameBuildPath.h"
#include "minigames/MinigameElementButton.h"
#include "minigames/PuzzlePointerWorld.h"
#include "minigames/RotateEncreaser.h"
#include "ui/ClickCallback.h"

namespace minigame_test {
namespace {

using Root::BuildPathElement;
using Root::Direction;
using D = Direction;

// Tests add their pipes first, call Play, then Arrange, then tap. Arrange has to follow Play
// because Play scrambles the pipes and would overwrite the arranged directions.
class BuildPathTest : public PuzzlePointerWorld {
protected:
    void SetUp() override {
        PuzzlePointerWorld::SetUp();
        engine::GameObject* object = world->CreateObject("Pipes");
        path = object->AddComponent<Root::MinigameBuildPath>();
        // Half a second between solving and finishing, so the tests' waits of 0.6 s get past it.
        path->finishDelay = 0.5f;
        object->SetActive(false);
        Times(30, 20, 10, 100);
        reward->ConnectMinigame(*path);
    }

    // A pipe at a world point that accepts these directions, with its number label.
    BuildPathElement& Pipe(engine::Vec2 at, std::vector<Direction> accepted) {
        // The reference returned points into path->elements, and adding another pipe may move the
        // elements. Tests with several pipes therefore index the list instead of keeping
        // references.
        const std::string name = "Pipe" + std::to_string(path->elements.size());
        engine::GameObject* o = world->CreateObject(name, &path->GetGameObject(), true);
        o->SetLayer(kMinigameLayer);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        // One unit square, so pipes placed a unit apart only touch at their edges and a tap at a
        // centre hits a single pipe.
        o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        o->AddComponent<Root::ClickCallback>();
        o->AddComponent<Root::MinigameElementButton>();
        world->CreateObject("Number", o, true)->AddComponent<engine::TextRenderer>();
        BuildPathElement e;
        e.SetTransform(&o->GetTransform());
        e.CorrectDirections = std::move(accepted);
        path->elements.push_back(e);
        return path->elements.back();
    }
    engine::Vec2 At(size_t i) const { return path->elements[i].Tr->Position().xy(); }
    // Sets every pipe as the scramble would have, so that a test knows the start.
    void Arrange(std::vector<Direction> directions) {
        for (size_t i = 0; i < directions.size(); ++i) {
            // The start direction is set along with the shown one, since a restart goes back to
            // initialDirection. The list may be shorter than the pipes but not longer.
            path->elements[i].initialDirection = directions[i];
            path->elements[i].SetStableRotation(directions[i]);
        }
    }

    Root::MinigameBuildPath* path = nullptr;
};

TEST_F(BuildPathTest, APipeIsRightOnlyFacingAnAcceptedWay) {
    // No accepted direction means any will do, and one means exactly that one. Two count only as
    // an opposite pair. Three are never right, even though West and East among them are opposite.
    struct Case {
        std::vector<Direction> accepted;
        std::vector<Direction> right;  // the orientations that are not wrong
    } cases[] = {
        {{}, {D::West, D::East, D::South, D::North}},
        {{D::North}, {D::North}},
        {{D::North, D::South}, {D::North, D::South}},  // a straight pipe either way round
        {{D::West, D::East, D::North}, {}},
        {{D::North, D::East}, {}},  // two ways that are not opposite: never
    };
    for (const Case& c : cases) {
        BuildPathElement e;
        e.CorrectDirections = c.accepted;
        for (Direction d : {D::West, D::East, D::South, D::North}) {
            e.currentDirection = d;
            const bool right = std::find(c.right.begin(), c.right.end(), d) != c.right.end();
            EXPECT_EQ(e.IsWrong(), !right) << c.accepted.size() << " accepted, facing " << static_cast<int>(d);
        }
    }
}

TEST_F(BuildPathTest, ATurnIsReadToTheNearestQuarter) {
    struct Case {
        float angle;  // the piece's z angle before the tap
        Direction after;
        float afterAngle;
    } cases[] = {
        {0, D::East, -90},          {-90, D::South, -180},    {-180, D::West, -270},
        {-270, D::North, 0},        {89.99998f, D::North, 0}, {359.9999f, D::East, -90},
        {-0.0001f, D::East, -90},   {180.4f, D::West, -270},  {720, D::East, -90},
    };
    BuildPathElement& e = Pipe({0, 0}, {});
    for (const Case& c : cases) {
        e.Tr->SetRotation(c.angle);
        e.Rotate();
        EXPECT_EQ(e.currentDirection, c.after) << c.angle;
        EXPECT_FLOAT_EQ(e.Tr->Rotation(), c.afterAngle) << c.angle;
    }
}

TEST_F(BuildPathTest, FourTapsBringAPipeRoundAndTheLabelStaysUpright) {
    Pipe({-1, 0}, {D::South});
    // This pipe is left facing West, which is wrong for it. Without it the first pipe would solve
    // the puzzle on reaching South, and the remaining taps would be ignored.
    Pipe({1, 0}, {D::North});
    Play(*path);
    Arrange({D::North, D::West});
    const std::vector<Direction> turns{D::East, D::South, D::West, D::North};
    for (Direction expected : turns) {
        TapAt(At(0));
        EXPECT_EQ(path->elements[0].currentDirection, expected);
    }
    EXPECT_FLOAT_EQ(path->elements[0].Tr->Rotation(), 0);
    TapAt(At(0));
    path->elements[0].SetStableRotation(D::East);
    // The argument includes inactive objects, as the label is hidden during play and would not be
    // found otherwise.
    auto* label = path->elements[0].Tr->GetGameObject().GetComponentInChildren<engine::TextRenderer>(true);
    EXPECT_FLOAT_EQ(label->GetTransform().Rotation(), 0);
    EXPECT_FALSE(label->GetGameObject().ActiveSelf());  // numbers are hidden in play
}

TEST_F(BuildPathTest, TheLastRightTapWinsAndLaterTapsAndRestartsDoNothing) {
    Pipe({-1, 0}, {D::South});
    Pipe({1, 0}, {D::North, D::South});
    Play(*path);
    Arrange({D::East, D::West});
    TapAt(At(1));  // West to North: right
    EXPECT_FALSE(path->_minigameComplete);
    TapAt(At(0));  // East to South: solved
    EXPECT_TRUE(path->_minigameComplete);
    EXPECT_FALSE(path->_allowRotation);
    TapAt(At(0));
    EXPECT_EQ(path->elements[0].currentDirection, D::South);
    // A working restart would turn the first pipe back to East, its arranged start. Staying South
    // shows that the button has no effect once the puzzle is solved.
    Press(popup->RestartButton);
    EXPECT_EQ(path->elements[0].currentDirection, D::South);
    StepSeconds(0.6f);
    EXPECT_TRUE(path->finished);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(BuildPathTest, RestartReturnsToTheScrambledStart) {
    Pipe({-1, 0}, {D::South});
    Pipe({1, 0}, {D::North});
    Play(*path);
    Arrange({D::West, D::East});
    // The taps lead to North and South, both wrong here, so the puzzle is still open and the
    // restart is allowed.
    TapAt(At(0));
    TapAt(At(1));
    Press(popup->RestartButton);
    EXPECT_EQ(path->elements[0].currentDirection, D::West);
    EXPECT_EQ(path->elements[1].currentDirection, D::East);
    EXPECT_FLOAT_EQ(path->elements[0].Tr->Rotation(), -270);
}

TEST_F(BuildPathTest, OnlyFivePiecesMayStartRightAndLaterOnesAreRolledOnceMore) {
    for (int i = 0; i < 8; ++i) Pipe({-4.0f + i, 2}, {});  // right whichever way they face
    std::vector<Direction> first;
    for (int run = 0; run < 2; ++run) {
        // Seeding again before each launch gives both the same rolls, so any difference in the
        // starts would come from state kept from the first run.
        engine::Random::Of(engine::World::Current()).Seed(7);
        Play(*path);
        // All eight pipes are right however they are rolled, so the allowance is used up by the
        // earlier ones. The extra roll of the later ones cannot make them wrong, and the count
        // must still stop at the limit.
        EXPECT_EQ(path->availableCorrectAngles, Root::MinigameBuildPath::kMaxCorrectAtStart) << run;
        std::vector<Direction> now;
        for (const BuildPathElement& e : path->elements) {
            now.push_back(e.initialDirection);
            EXPECT_EQ(e.currentDirection, e.initialDirection) << run;
        }
        if (run == 0) first = now;
        else EXPECT_EQ(now, first);
        path->OnMinigameFinish(true);
    }
}

TEST_F(BuildPathTest, ASecondLaunchCanBeTurnedAndWonAgain) {
    Pipe({-1, 0}, {D::South});
    Pipe({1, 0}, {D::North});
    for (int run = 0; run < 2; ++run) {
        outcomes.clear();
        Play(*path);
        EXPECT_TRUE(path->_allowRotation) << run;
        EXPECT_FALSE(path->_minigameComplete) << run;
        // The second pipe already faces its accepted way, so the three taps on the first one
        // decide the win.
        Arrange({D::West, D::North});
        TapAt(At(0));  // West to North
        TapAt(At(0));  // North to East
        EXPECT_FALSE(path->_minigameComplete) << run;
        TapAt(At(0));  // East to South
        EXPECT_TRUE(path->_minigameComplete) << run;
        StepSeconds(0.6f);
        EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << run;
    }
}

TEST_F(BuildPathTest, AutoplaySetsEachWrongPipeToItsFirstWayAndWins) {
    Pipe({-1, 0}, {D::South});
    Pipe({0, 0}, {D::East, D::West});
    Pipe({1, 0}, {});
    Play(*path);
    // The first two pipes are wrong and get their first listed direction, South and East. The
    // third accepts anything, so it keeps West.
    Arrange({D::North, D::North, D::West});
    path->ShowMinigameResultAndFinish();
    EXPECT_FALSE(path->_allowRotation);
    // Autoplay has locked the pipes, so this tap must not turn the third one to North.
    TapAt(At(2));
    EXPECT_EQ(path->elements[2].currentDirection, D::West);
    // The pipes are in place after 0.45 s, checked before the further 0.6 s in which the finish is
    // reported.
    StepSeconds(0.45f);
    EXPECT_EQ(path->elements[0].currentDirection, D::South);
    EXPECT_EQ(path->elements[1].currentDirection, D::East);
    EXPECT_TRUE(path->IsSolved());
    StepSeconds(0.6f);
    EXPECT_TRUE(path->finished);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(BuildPathTest, ASceneHelperKeepsItsPiecesAngleFromZeroToAWholeTurn) {
    struct Case {
        float angle;
        float kept;
    } cases[] = {{0, 0}, {-90, 270}, {450, 90}, {-270, 90}};
    // Whole turns are added or taken off until the angle lies in range: -90 + 360 = 270, 450 - 360
    // = 90 and -270 + 360 = 90.
    for (const Case& c : cases) {
        engine::GameObject* o = world->CreateObject("Helper");
        o->GetTransform().SetRotation(c.angle);
        auto* helper = o->AddComponent<Root::RotateEncreaser>();
        Frames(1);
        EXPECT_FLOAT_EQ(helper->RotationTolerance, c.kept) << c.angle;
    }
}

}  // namespace
}  // namespace minigame_test
