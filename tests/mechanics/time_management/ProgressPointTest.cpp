/*
 * Runs a progress point frame by frame with a worker and checks how its job fills, stops, resumes,
 * completes and resets. The fixture makes the time-management mechanic current before it creates
 * the point, then gives the point a progress bar and a worker. A test sets up interruptions or
 * stages first, calls Ready to prepare and show the point, and then starts visits with Interact.
 * Each visit ends through a callback, and the helpers step the world until that callback has come
 * or a time limit is passed. What the point reports outwards is read from the shell object of the
 * model fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "ModelFixture.h"

using namespace TimeManagement;

namespace {

class ProgressPointTest : public tmtest::ModelFixture {
public:
    void SetUp() override {
        // The base fixture goes first: the world and the Spot and Make helpers used below come
        // from it.
        ModelFixture::SetUp();
        // Progress points switch themselves off outside this mechanic.
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        // Must be set before the point is created and runs its first frame, or the point would
        // switch itself off.
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        point = Spot<TM_ProgressPoint>("fence");
        bar = Make<engine::Slider>("bar");
        point->progressBar.Reset(bar);
        worker = Make<TM_Operative>("chef");
    }
    void TearDown() override {
        // The current mechanic is static state that outlives the fixture, so it is put back for
        // the tests that follow.
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        ModelFixture::TearDown();
    }
    // Prepares and shows the point, and runs the first frame.
    void Ready() {
        // Interruption values and a Stageable have to be in place before this call; the tests that
        // need them add them first.
        point->Init();
        point->Show(true);
        Frame();
    }
    // Steps frames of 0.1 s until done holds; false when it does not within limit seconds.
    bool RunUntil(const std::function<bool()>& done, float limit, float* elapsed = nullptr) {
        float t = 0;
        // The condition is tested before the first step, so one that already holds returns true
        // with an elapsed time of 0 and leaves the world alone.
        while (!done()) {
            if (t > limit) return false;
            world->Step(0.1f);
            t += 0.1f;
        }
        // Written only on success; after a timeout the caller's variable keeps its old value.
        if (elapsed) *elapsed = t;
        return true;
    }
    // One visit of the worker; true when it ended within limit seconds.
    bool Visit(float limit, float* elapsed = nullptr) {
        bool finished = false;
        // The callback may come during Interact itself. The flag is then already set when RunUntil
        // looks at it, and no frame is stepped.
        point->Interact(worker, [&finished] { finished = true; });
        return RunUntil([&finished] { return finished; }, limit, elapsed);
    }

    TM_ProgressPoint* point = nullptr;
    engine::Slider* bar = nullptr;
    TM_Operative* worker = nullptr;
};

TEST_F(ProgressPointTest, AnUninterruptedJobFillsAtItsSpeed) {
    Ready();
    float elapsed = 0;
    ASSERT_TRUE(Visit(15, &elapsed));
    // The whole job takes about 10 s, which is roughly 0.01 of progress for each 0.1 s frame. The
    // tolerance leaves room for two frames.
    EXPECT_NEAR(elapsed, 10.0f, 0.25f);
    EXPECT_FLOAT_EQ(point->progress, 1);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());  // hidden again on completion
    EXPECT_EQ(shell.progressComplete, std::vector<TM_ProgressPoint*>{point});
    EXPECT_FALSE(shell.progressChanges.empty());
    EXPECT_FALSE(point->IsWorking());
}

TEST_F(ProgressPointTest, AnInterruptionStopsTheWorkOnceAndTheNextVisitGoesOn) {
    // Half of a 10 s job, so the first visit should stop after about 5 s.
    point->interruptProgressValues = {0.5f};
    Ready();
    float first = 0;
    ASSERT_TRUE(Visit(15, &first));
    EXPECT_NEAR(first, 5.0f, 0.25f);
    EXPECT_GE(point->progress, 0.5f);
    // Work moves in whole frames of about 0.01, so the stop may overshoot 0.5 a little, but by
    // less than two frames.
    EXPECT_LT(point->progress, 0.52f);
    // The index moves past the value just reached, so the second visit does not stop at 0.5 again.
    EXPECT_EQ(point->currentInterruptProgressIndex, 1);
    EXPECT_TRUE(shell.progressComplete.empty());
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());  // the job is still open
    float second = 0;
    ASSERT_TRUE(Visit(15, &second));
    // Only the remaining half is worked off: progress from the first visit is kept.
    EXPECT_NEAR(second, 5.0f, 0.25f);
    EXPECT_FLOAT_EQ(point->progress, 1);
    EXPECT_EQ(shell.progressComplete.size(), 1u);
}

TEST_F(ProgressPointTest, TheStageableStepsAtTheStartHalfWayAndOnCompletion) {
    auto* stages = point->GetGameObject().AddComponent<Stageable>();
    // Four stages give the indices 0 to 3: before work, from the start of work, from half way and
    // after completion.
    stages->stages.resize(4);
    stages->actionType = Stageable::ActionType::NextStage;
    Ready();
    EXPECT_EQ(stages->CurrentStageIndex(), 0);
    bool finished = false;
    point->Interact(worker, [&finished] { finished = true; });
    EXPECT_EQ(stages->CurrentStageIndex(), 1);  // as soon as work starts
    // The checks at 0.45 and 0.55 stand on both sides of the half, so the test does not depend on
    // the exact frame in which the stage changes.
    ASSERT_TRUE(RunUntil([this] { return point->progress >= 0.45f; }, 10));
    EXPECT_EQ(stages->CurrentStageIndex(), 1);
    ASSERT_TRUE(RunUntil([this] { return point->progress > 0.55f; }, 10));
    EXPECT_EQ(stages->CurrentStageIndex(), 2);
    ASSERT_TRUE(RunUntil([&finished] { return finished; }, 10));
    EXPECT_EQ(stages->CurrentStageIndex(), 3);
    // The whole record is compared, so a stage that was skipped, repeated or reported out of order
    // would show up here.
    EXPECT_EQ(shell.stages, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ProgressPointTest, ABusyOrFinishedPointEndsAVisitAtOnce) {
    Ready();
    bool firstDone = false;
    point->Interact(worker, [&firstDone] { firstDone = true; });
    world->Step(0.1f);
    EXPECT_TRUE(point->IsWorking());
    auto* helper = Make<TM_Operative>("helper");
    bool secondDone = false;
    // The second visitor's callback runs inside this call, with no frame stepped. The first
    // worker's visit goes on and still ends on its own.
    point->Interact(helper, [&secondDone] { secondDone = true; });
    EXPECT_TRUE(secondDone);  // not served, but not left waiting either
    EXPECT_FALSE(firstDone);
    ASSERT_TRUE(RunUntil([&firstDone] { return firstDone; }, 15));
    bool laterDone = false;
    point->Interact(worker, [&laterDone] { laterDone = true; });
    EXPECT_TRUE(laterDone);
    EXPECT_FALSE(point->IsWorking());
    EXPECT_EQ(shell.progressComplete.size(), 1u);  // completion is reported once
}

TEST_F(ProgressPointTest, AResetEmptiesTheJobButKeepsTheInterruptionsPassed) {
    point->interruptProgressValues = {0.2f};
    Ready();
    ASSERT_TRUE(Visit(15));
    ASSERT_EQ(point->currentInterruptProgressIndex, 1);
    point->Reset();
    EXPECT_FLOAT_EQ(point->progress, 0);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    EXPECT_FALSE(point->GetGameObject().ActiveSelf());
    // Progress is back at 0, but the index stays at 1, behind the only entry at 0.2.
    EXPECT_EQ(point->currentInterruptProgressIndex, 1);
}

TEST_F(ProgressPointTest, OutsideTheMechanicThePointSwitchesItselfOff) {
    // Set before the new point is made. The fixture's own point was created while the mechanic was
    // current and is not the one checked here.
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    auto* other = Spot<TM_ProgressPoint>("shed");
    Frame();
    EXPECT_FALSE(other->GetGameObject().ActiveSelf());
}

}  // namespace
