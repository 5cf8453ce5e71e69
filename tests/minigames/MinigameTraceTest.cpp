// The shape-tracing minigame: choosing the run's shape and painter, dragging the painter
// through its click target while the physics fills the band, the win in order and in any
// order, leaving the band, lifting the finger, bad set-ups and a second launch.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "minigames/ROOT_MinigameTrace.h"
#include "minigames/ROOT_PaintingTrigger.h"
#include "minigames/TraceWorld.h"

namespace minigame_test {
namespace {

using Root::ROOT_MinigameTrace;
using Root::ROOT_TraceSpline;

// Drives one trace minigame through its painter's click callback and reads the result from the
// band's filled share and two logs, heard and outcomes. SetUp builds the trace, background,
// painter and band; a test then calls Use to fix the single painter and shape pair, LaunchTrace to
// start the run, Press to pick the painter up and Hold or DragAlong to move it. Use has to come
// before LaunchTrace. Filling happens in the frames after a hold, while winning or leaving the
// band is noticed by a later hold, so many drags repeat their last position. Both logs grow across
// the runs of one test unless it clears them.
class MinigameTraceTest : public TraceWorld {
protected:
    void SetUp() override {
        TraceWorld::SetUp();
        engine::GameObject* object = world->CreateObject("Trace");
        trace = object->AddComponent<ROOT_MinigameTrace>();
        // Kept short so that the 30 frames of WaitForTheEnd outlast the delay between the victory
        // and the finish.
        trace->finishDelay = 0.1f;
        back = world->CreateObject("Background", object);
        back->SetLayer(9);
        back->GetTransform().SetPosition({0, 0, 5});
        back->AddComponent<engine::BoxCollider2D>()->size = {20, 15};
        // Init refuses a background without this component, and holds that land on the background
        // arrive through it.
        back->AddComponent<Root::ClickCallback>();
        trace->background.Reset(back);
        painter = MakePainter({0, 0, 0}, object);
        band = MakeSpline(Straight(2), 5, object);  // 8 points at x 0, 0, 0.8 .. 3.2, 4, 4
        // The listeners are added once per test and stay for every launch in it, so a second run
        // appends to the same log.
        trace->onVictory.Add([this] { heard.push_back("victory"); });
        trace->onShapeAreaLeft.Add([this] { heard.push_back("left"); });
        trace->onPainterPicked.Add([this](engine::GameObject* o) { heard.push_back("picked " + o->Name()); });
        reward->minigameStar1Threshold = 30;
        reward->minigameStar2Threshold = 20;
        reward->minigameStar3Threshold = 10;
        reward->scorePerStar = 50;
        reward->ConnectMinigame(*trace);
    }

    // Replaces the whole list with one entry, which leaves the run no other pair to choose.
    // emptyAllowed is a share from 0 to 1: 0 demands every point, 0.25 lets 2 of the 8 stay empty.
    void Use(bool inAnyOrder, bool markStart = false, float emptyAllowed = 0) {
        Root::ShapeSetupData data;
        data.painter.Reset(painter);
        data.shape.Reset(band);
        data.drawWithoutOrder = inAnyOrder;
        data.markStartingPoint = markStart;
        data.emptyAllowedPercent = emptyAllowed;
        trace->shapesData = {data};
    }

    void LaunchTrace() {
        Root::MinigameParameters parameters;
        parameters.minigameReward = reward;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        trace->Init(parameters);
        // OnStart is called only if Init has not already made the run active, so a run is never
        // started twice.
        if (!trace->IsActive) trace->OnStart();
        // A few physics steps before the player's first move: the band feels the painter, and
        // an in-order trigger marks the points under it (one a step).
        Frames(6);
    }

    // The painter's click target hears what the popup's pointer hands it at a world point.
    void Press() { painter->GetClickCallback()->Click(Root::ActionButtonEventType::ButtonDown, painter->GetTransform().Position()); }
    // The click moves the painter at once; the six frames then let the physics notice it at the
    // new place and fill points. Without them the next hold would judge a band that has not yet
    // felt this position.
    void Hold(float x, float y = 0) {
        painter->GetClickCallback()->Click(Root::ActionButtonEventType::ButtonHold, {x, y, 0});
        Frames(6);
    }
    void Release() { painter->GetClickCallback()->Click(Root::ActionButtonEventType::ButtonUp, painter->GetTransform().Position()); }
    // The painter jumps from stop to stop with nothing in between, so tests that want each point
    // filled use stops 0.8 apart, the spacing of the points.
    void DragAlong(const std::vector<float>& xs) {
        for (float x : xs) Hold(x);
    }
    void WaitForTheEnd() { Frames(30); }

    ROOT_MinigameTrace* trace = nullptr;
    engine::GameObject* back = nullptr;
    Root::ROOT_TracePainter* painter = nullptr;
    ROOT_TraceSpline* band = nullptr;
    std::vector<std::string> heard;
};

// An allowance of 0.2 requires 0.8 of the points, or 6.4 of 8, so six are too few. An allowance of
// 0.25 requires 0.75, which is exactly 6 of 8, so the limit itself counts as a win.
TEST_F(MinigameTraceTest, InAnyOrderTheRunIsWonAtTheShareThatMustBeFilled) {
    struct Case {
        float emptyAllowed;
        bool wonAtSixOfEight;
    };
    for (const Case c : {Case{0.2f, false}, Case{0.25f, true}}) {
        SCOPED_TRACE(c.emptyAllowed);
        outcomes.clear();
        // Placed before the launch because the position at launch is the one the finish restores,
        // as the last check of the loop shows.
        painter->GetTransform().SetPosition({4, 0, 0});
        Use(true, false, c.emptyAllowed);
        LaunchTrace();
        Press();
        // From the end back towards the start: 6 of the 8 points.
        DragAlong({4, 3.2f, 2.4f, 1.6f, 0.8f, 0.8f});
        // The six are the two points at x 4 and those at 3.2, 2.4, 1.6 and 0.8; the two at x 0 are
        // still empty.
        EXPECT_FLOAT_EQ(band->FilledPercent(), 6.0f / 8);
        WaitForTheEnd();
        EXPECT_EQ(outcomes, c.wonAtSixOfEight ? std::vector<std::string>{"success"} : std::vector<std::string>{});
        if (!c.wonAtSixOfEight) {
            // The run is still open and the painter still held, so no new press is needed. The
            // first hold fills the two points at 0 and the second one sees the win.
            DragAlong({0, 0});
            WaitForTheEnd();
            EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
        }
        EXPECT_FALSE(trace->IsActive);
        // The finish puts the painter back where it started.
        EXPECT_FLOAT_EQ(painter->GetTransform().Position().x, 4);
    }
}

TEST_F(MinigameTraceTest, InOrderTheMarkedStartStaysUnderTheTriggerAndPointsFillOnlyInTurn) {
    Use(false, true);
    band->paintingDistance = 0.3f;
    painter->GetTransform().SetPosition({-3, 3, 0});  // off the band until the test puts it on
    LaunchTrace();
    // The painter is away from the band, so this one point can only come from marking the start.
    EXPECT_FLOAT_EQ(band->FilledPercent(), 1.0f / 8);
    ASSERT_NE(band->_paintingTrigger.Get(), nullptr);
    EXPECT_FLOAT_EQ(band->_paintingTrigger.Get()->GetTransform().Position().x, 0);

    // Moved directly and without a press: the trigger reacts to the painter's touch, not to a
    // drag. Both points at x 0 are now filled, which gives 2 of 8.
    painter->GetTransform().SetPosition({0, 0, 0});
    Frames(6);
    // The trigger's first touch marks the next point, then waits at the first sample.
    EXPECT_FLOAT_EQ(band->FilledPercent(), 2.0f / 8);
    Press();
    EXPECT_EQ(heard, std::vector<std::string>{"picked Brush"});
    // Skipping ahead inside the band marks nothing.
    Hold(2.4f);
    // Had the jump to 2.4 counted, the share would have risen; the drag below therefore has to
    // begin again at 0.8.
    EXPECT_FLOAT_EQ(band->FilledPercent(), 2.0f / 8);
    // Five stops fill the remaining six points, since the last two share x 4 and are marked one
    // after the other during the same hold.
    DragAlong({0.8f, 1.6f, 2.4f, 3.2f, 4});
    EXPECT_TRUE(band->IsFilled());
    EXPECT_TRUE(outcomes.empty());  // the win is seen on the next hold
    Hold(4);
    EXPECT_EQ(heard.back(), "victory");
    WaitForTheEnd();
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    // With thresholds of 30, 20 and 10 the first star is lost only after about 10 seconds of play,
    // so a quick win keeps all three.
    EXPECT_EQ(trace->StarsReached(), 3);
}

// The same excursion is played twice. When leaving is not allowed, the drag is dropped, the
// painter returns to its start and the fill is cleared; when it is allowed, the painter just
// follows the finger and the fill stays.
TEST_F(MinigameTraceTest, LeavingTheBandResetsTheAttemptUnlessItIsAllowed) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        heard.clear();
        trace->allowOutOfShape = allowed;
        Use(true, false, 0);
        LaunchTrace();
        Press();
        DragAlong({0.8f, 1.6f, 1.6f});
        const float filled = band->FilledPercent();
        // Stops the test if the drag filled nothing, because the comparisons with this share would
        // then prove nothing.
        ASSERT_GT(filled, 0);
        Hold(1.6f, 3);  // off the band; seen at the next hold
        Hold(1.6f, 3);
        if (allowed) {
            EXPECT_FLOAT_EQ(band->FilledPercent(), filled);
            EXPECT_FLOAT_EQ(painter->GetTransform().Position().y, 3);
            EXPECT_TRUE(trace->_draggedPainter.has_value());
        } else {
            EXPECT_EQ(heard.back(), "left");
            EXPECT_FALSE(trace->_draggedPainter.has_value());
            EXPECT_FLOAT_EQ(painter->GetTransform().Position().x, 0);
            EXPECT_FLOAT_EQ(painter->GetTransform().Position().y, 0);
            // Only the points under the painter at its start are filled again.
            EXPECT_LT(band->FilledPercent(), filled);
            // Holding on without picking the painter up again moves nothing.
            Hold(2.4f);
            EXPECT_FLOAT_EQ(painter->GetTransform().Position().x, 0);
        }
        // Ends the run so that the next pass launches afresh instead of continuing an active one.
        trace->OnCloseMiniGameByX();
    }
}

TEST_F(MinigameTraceTest, LiftingTheFingerKeepsTheDrawingUnlessPartialDrawsReset) {
    for (bool resets : {false, true}) {
        SCOPED_TRACE(resets);
        trace->resetProgressOnPartialDraw = resets;
        Use(true, false, 0);
        LaunchTrace();
        Press();
        DragAlong({0.8f, 1.6f, 2.4f});
        const float filled = band->FilledPercent();
        // No frame passes between the release and the checks, so any reset has to happen within
        // the click itself.
        Release();
        if (resets) {
            EXPECT_LT(band->FilledPercent(), filled);
            EXPECT_FLOAT_EQ(painter->GetTransform().Position().x, 0);
        } else {
            EXPECT_FLOAT_EQ(band->FilledPercent(), filled);
            EXPECT_FLOAT_EQ(painter->GetTransform().Position().x, 2.4f);
        }
        trace->OnCloseMiniGameByX();
    }
}

// The drag stops at x 4 only once, so the band is full but no later hold has noticed the win. The
// release comes first and, with partial draws resetting, clears the full band and no outcome
// follows.
TEST_F(MinigameTraceTest, AReleaseAfterTheLastPointBeforeAHoldResetsAPartialDraw) {
    trace->resetProgressOnPartialDraw = true;
    Use(true, false, 0);
    LaunchTrace();
    Press();
    DragAlong({0.8f, 1.6f, 2.4f, 3.2f, 4});
    ASSERT_TRUE(band->IsFilled());
    Release();
    WaitForTheEnd();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(band->IsFilled());
}

TEST_F(MinigameTraceTest, OnlyThisRunsPainterIsPickedAndOnlyOnce) {
    Root::ROOT_TracePainter* other = MakePainter({-3, 0, 0}, &trace->GetGameObject());
    Use(true, false, 0);
    LaunchTrace();
    // This painter is not in shapesData, so the test activates and initialises it by hand. Its
    // press is then refused because the run chose another painter, not because it was never set
    // up.
    other->GetGameObject().SetActive(true);
    other->Init();
    other->GetClickCallback()->Click(Root::ActionButtonEventType::ButtonDown, {-3, 0, 0});
    EXPECT_FALSE(trace->_draggedPainter.has_value());
    Press();
    // A second press while the painter is already held must not raise the picked event again.
    Press();
    EXPECT_EQ(heard, std::vector<std::string>{"picked Brush"});
    // The background's holds drag the painter too, as a finger slipping off it would.
    back->GetComponent<Root::ClickCallback>()->Click(Root::ActionButtonEventType::ButtonHold, {0.8f, 0, 0});
    EXPECT_FLOAT_EQ(painter->GetTransform().Position().x, 0.8f);
}

TEST_F(MinigameTraceTest, EntriesWithoutPainterOrShapeAreReportedAtEveryRunAndNeverChosen) {
    Root::ShapeSetupData noShape;
    noShape.painter.Reset(MakePainter({-3, 0, 0}, &trace->GetGameObject()));
    Use(true, false, 0);
    // Inserted in front, so the faulty entry has index 0, as the message says, and the usable one
    // moves to index 1.
    trace->shapesData.insert(trace->shapesData.begin(), noShape);
    for (int run = 0; run < 3; ++run) {
        // A fresh capture for each run shows that the error is logged every time and not just at
        // the first launch.
        engine::LogCapture capture;
        LaunchTrace();
        EXPECT_TRUE(capture.Contains("In Trace in shapesData at index 0 there is no shape!", engine::LogLevel::Error));
        // An assertion rather than an expectation, because the next line dereferences the
        // optional.
        ASSERT_TRUE(trace->_selectedPair.has_value());
        EXPECT_EQ(trace->_selectedPair->painter.TracePainter.Get(), painter);
        EXPECT_FALSE(noShape.painter.Get()->GetGameObject().ActiveSelf());
        trace->OnCloseMiniGameByX();
    }
}

TEST_F(MinigameTraceTest, ATraceWithNoValidPairIsReportedIgnoresPressesAndStillEnds) {
    Root::ShapeSetupData nothing;
    trace->shapesData = {nothing};
    engine::LogCapture capture;
    LaunchTrace();
    EXPECT_TRUE(capture.Contains("In Trace in shapesData at index 0 there is no painter!", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("In Trace in shapesData at index 0 there is no shape!", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("There are no valid object in shapesData to use in Trace!", engine::LogLevel::Error));
    EXPECT_TRUE(trace->IsActive);
    // SetUp's painter exists but belongs to no entry, so pressing and holding it must leave the
    // log empty.
    Press();
    Hold(0.8f);
    EXPECT_TRUE(heard.empty());
    // The autoplay's end closes it once, so whoever launched it goes on.
    trace->ShowMinigameResultAndFinish();
    Frames(2);
    EXPECT_FALSE(trace->IsActive);
    EXPECT_FALSE(trace->Interrupted());
    // Only the number of outcomes is checked: the launcher hears exactly one, whichever it is.
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(MinigameTraceTest, WithoutABackgroundOrItsClickTargetTheRunIsNotSetUp) {
    // The pair itself is valid, so only the background can be the reason that Init selects nothing
    // and registers no elements.
    Use(true);
    engine::GameObject* bare = world->CreateObject("Bare", &trace->GetGameObject());
    struct Case {
        engine::GameObject* background;
        std::string error;
    };
    for (const Case& c : {Case{nullptr, "Trace(MinigameTrace): Background object not connected to minigame!"},
                          Case{bare, "Trace(MinigameTrace): Background object needs ClickCallback component with "
                                     "BoxCollider2D covering the entire minigame!"}}) {
        trace->background.Reset(c.background);
        engine::LogCapture capture;
        Root::MinigameParameters parameters;
        trace->Init(parameters);
        EXPECT_TRUE(capture.Contains(c.error, engine::LogLevel::Error));
        EXPECT_FALSE(trace->_selectedPair.has_value());
        EXPECT_TRUE(trace->minigameElements.empty());
    }
}

// Use is called once for both runs, so the second depends on the first having put the painter back
// and emptied the band. The share after every hold is compared, which also catches a difference in
// the middle of the run.
TEST_F(MinigameTraceTest, ASecondLaunchInTheSameScenePlaysLikeTheFirst) {
    Use(false, false);
    std::vector<std::vector<float>> filledAlong;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        LaunchTrace();
        EXPECT_FLOAT_EQ(painter->GetTransform().Position().x, 0);
        Press();
        std::vector<float> shares;
        // The repeated 4.0 is the hold that notices the full band.
        for (float x : {0.8f, 1.6f, 2.4f, 3.2f, 4.0f, 4.0f}) {
            Hold(x);
            shares.push_back(band->FilledPercent());
        }
        filledAlong.push_back(shares);
        WaitForTheEnd();
    }
    EXPECT_EQ(filledAlong[0], filledAlong[1]);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"picked Brush", "victory", "picked Brush", "victory"}));
}

TEST_F(MinigameTraceTest, AutoplayEndsTheRunNotInterruptedWithTheStarsItHeld) {
    Use(true);
    LaunchTrace();
    trace->ShowMinigameResultAndFinish();
    Frames(2);
    EXPECT_FALSE(trace->IsActive);
    EXPECT_FALSE(trace->Interrupted());
    // Three stars held at 50 points each give 150, although nothing was drawn.
    EXPECT_EQ(trace->score, 150);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_FALSE(trace->_selectedPair.has_value());
    // This is the minigame's own name; the error messages use the object's name, Trace.
    EXPECT_EQ(trace->Name(), "MinigameTrace");
}

}  // namespace
}  // namespace minigame_test
