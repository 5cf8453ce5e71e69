/*
 * Checks what a work target does when a worker arrives: how long the work lasts, when the visit's
 * callback runs, and what is hidden, unlocked, recorded or queued because of it. A visit test
 * places targets and workers, calls Step so that the targets start and find their jobs, and then
 * hands the target a counting callback through Visit. Work that takes time is driven on with
 * RunFor, after which the callback counter, the job's start and end counts and the target's own
 * state are read again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelBalance.h"
#include "WorkerFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Mechanics.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "support/FakeLevelLauncher.h"

using namespace TimeManagement;
using Role = TM_Operative::Role;

namespace {

// Station places a target with a job, which the tests reach through jobs under the target's name.
// Place makes a target without one, so a visit there has no work to wait for.
class OperativeTargetTest : public tmtest::WorkerFixture {
protected:
    // Runs one visit of the chef standing at the target; true when onFinish ran.
    bool Visit(OperativeTarget* target, TM_Operative* worker) {
        // Reset for each visit, so the return value speaks of this arrival only and not of a
        // callback counted earlier.
        finished = 0;
        target->Interact(worker, [this] { ++finished; });
        // False means the work is still going on; the callback may then run later, during RunFor.
        return finished > 0;
    }
    // A member and not a local of Visit, because the callback can run long after Visit has
    // returned.
    int finished = 0;
};

TEST_F(OperativeTargetTest, TheWorkTimeIsTheCustomTimeElseTheBalanceValueElseTheBuiltInOne) {
    auto* oven = Place("oven", "oven");
    EXPECT_FLOAT_EQ(oven->WorkTime(), 0.2f);  // no balance data
    tmtest::ModelBalance balance(*world);
    balance.Set("workTime", "0.6");
    // Zero and negative custom times count as not set and fall back to the balance value 0.6. The
    // 0.05 row shows that a positive custom time is taken as it is, even below the built-in 0.2.
    struct Case {
        float custom, expected;
    } const cases[] = {{0, 0.6f}, {-1, 0.6f}, {1.5f, 1.5f}, {0.05f, 0.05f}};
    for (const Case& c : cases) {
        oven->customWorkTime = c.custom;
        EXPECT_FLOAT_EQ(oven->WorkTime(), c.expected) << c.custom;
    }
}

TEST_F(OperativeTargetTest, TheJobEndsWhenTheWorkTimeHasPassed) {
    auto* oven = Station("oven", "oven", 1.5f);
    auto* chef = Worker("chef", Role::Main, "oven");
    Step();
    EXPECT_FALSE(Visit(oven, chef));
    EXPECT_TRUE(oven->IsWorking());
    EXPECT_EQ(jobs["oven"]->starts, 1);
    EXPECT_EQ(oven->operative.Get(), chef);
    // The checks lie on both sides of the 1.5 s: nothing has ended after 1.4 s, and all has ended
    // after 1.6 s.
    RunFor(1.4f);
    EXPECT_EQ(jobs["oven"]->ends, 0);
    EXPECT_EQ(finished, 0);
    RunFor(0.2f);
    EXPECT_EQ(jobs["oven"]->ends, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(oven->IsWorking());
}

TEST_F(OperativeTargetTest, ATargetWithoutAJobCompletesAtOnceAndDropsTheVirtualItem) {
    auto* bench = Place("bench", "oven");
    auto* chef = Worker("chef", Role::Main, "oven");
    auto* dough = Make<Item>("dough");
    dough->type = Item::ItemType::Virtual;
    Step();
    chef->SetVirtualItem(dough);
    EXPECT_TRUE(Visit(bench, chef));
    EXPECT_EQ(chef->virtualItem.Get(), nullptr);
    EXPECT_FALSE(bench->IsWorking());
}

TEST_F(OperativeTargetTest, ASecondArrivalWhileWorkingIsNotServedButItsVisitEnds) {
    auto* oven = Station("oven", "oven", 1.0f);
    auto* chef = Worker("chef", Role::Main, "oven");
    auto* helper = Worker("helper", Role::Helper1, "oven");
    Step();
    EXPECT_FALSE(Visit(oven, chef));
    // The callback runs within Interact although no second job starts, so the helper is not held
    // up by the chef's work.
    EXPECT_TRUE(Visit(oven, helper));
    EXPECT_EQ(jobs["oven"]->starts, 1);
    EXPECT_EQ(oven->operative.Get(), chef);  // the one it works for
}

TEST_F(OperativeTargetTest, AnArrivalStopsTheBlinkingUnlessTheTargetIsQueuedAgain) {
    auto* bench = Station("bench", "oven", 0.5f);
    auto* chef = Worker("chef", Role::Main, "door");
    Step();
    // Two taps queue two visits. The first arrival uses up one of them, and the other keeps the
    // target blinking.
    Tap(chef, bench);
    Tap(chef, bench);
    ASSERT_TRUE(bench->blink);
    RunFor(0.4f);  // working on the first visit, still queued once more
    EXPECT_TRUE(bench->blink);
    ASSERT_GE(SecondsUntilSettled(5), 0);
    EXPECT_FALSE(bench->blink);
}

TEST_F(OperativeTargetTest, AnArrivalPassesOnTheSkippedAmbient) {
    auto* bench = Place("bench", "oven");
    auto* chef = Worker("chef", Role::Main, "oven");
    Step();
    for (bool skip : {true, false}) {
        bench->ignoreAmbientAfterInteraction = skip;
        // Starts at the opposite of the expected value, so the arrival has to write the flag in
        // both rounds, also when it is false.
        chef->IgnoreNextAmbient = !skip;
        Visit(bench, chef);
        EXPECT_EQ(chef->IgnoreNextAmbient, skip);
    }
}

TEST_F(OperativeTargetTest, HiddenWhileWorkingAndShownAgainAfterwards) {
    auto* oven = Station("oven", "oven", 0.5f);
    auto* own = oven->GetGameObject().AddComponent<engine::SpriteRenderer>();
    auto* lid = Make<engine::SpriteRenderer>("lid");
    // Neither on the oven's object nor in its list, so it must stay visible during the work.
    auto* untouched = Make<engine::SpriteRenderer>("sign");
    oven->hideWhileWorking = true;
    oven->otherObjectsToHideWhileWorking = {engine::Weak<engine::SpriteRenderer>(lid)};
    auto* chef = Worker("chef", Role::Main, "oven");
    Step();
    Visit(oven, chef);
    EXPECT_FALSE(own->Enabled());
    EXPECT_FALSE(lid->Enabled());
    EXPECT_TRUE(untouched->Enabled());
    RunFor(0.6f);
    EXPECT_TRUE(own->Enabled());
    EXPECT_TRUE(lid->Enabled());
}

TEST_F(OperativeTargetTest, ATargetThatDisappearsCanNoLongerBeSeenOrTapped) {
    auto* crate = Station("crate", "oven", 0.2f);
    auto* sprite = crate->GetGameObject().AddComponent<engine::SpriteRenderer>();
    // The lid is a child of the crate. Its sprite and collider must go too, or the crate could
    // still be seen or tapped through it.
    auto* child = world->CreateObject("crate lid", &crate->GetGameObject());
    auto* childSprite = child->AddComponent<engine::SpriteRenderer>();
    auto* collider = child->AddComponent<engine::BoxCollider2D>();
    crate->disappearAfterInteraction = true;
    auto* chef = Worker("chef", Role::Main, "oven");
    Step();
    Visit(crate, chef);
    EXPECT_TRUE(sprite->Enabled());  // only after the work
    RunFor(0.3f);
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_FALSE(childSprite->Enabled());
    EXPECT_FALSE(collider->Enabled());
}

TEST_F(OperativeTargetTest, AHiddenTargetIsUnlockedAfterTheDelay) {
    auto* oven = Station("oven", "oven", 0.2f);
    auto* hatch = Place("hatch", "counter");
    hatch->GetGameObject().SetActive(false);
    oven->targetToUnlock.Reset(hatch);
    oven->unlockDelay = 1.0f;
    auto* chef = Worker("chef", Role::Main, "oven");
    Step();
    Visit(oven, chef);
    RunFor(1.0f);  // 0.2 s of work, 0.8 s of the delay
    EXPECT_FALSE(hatch->GetGameObject().ActiveSelf());
    // Brings the total to 1.3 s, past the 1.2 s at which the work and the delay are both over.
    RunFor(0.3f);
    EXPECT_TRUE(hatch->GetGameObject().ActiveSelf());
}

// The job is looked up during the first Step, which is why the other tests step the world before a
// visit. A target without a job keeps a null reference.
TEST_F(OperativeTargetTest, TheJobOfTheTargetsObjectIsFoundWhenTheTargetStarts) {
    auto* oven = Station("oven", "oven");
    auto* bare = Place("bare", "shelf");
    Step();
    EXPECT_EQ(oven->currentMechanics.Get(), jobs["oven"]);
    EXPECT_EQ(bare->currentMechanics.Get(), nullptr);
}

TEST_F(OperativeTargetTest, TheJobContractsDefaults) {
    auto* job = Make<TM_Mechanics>("job");
    auto* chef = Worker("chef", Role::Main, "door");
    auto* dough = Make<Item>("dough");
    chef->SetVirtualItem(dough);
    // The base job accepts a start with null callbacks and clears the worker's virtual item, here
    // one whose type was not set to Virtual.
    EXPECT_TRUE(job->TryActionStart(chef, nullptr, nullptr));
    EXPECT_EQ(chef->virtualItem.Get(), nullptr);
    EXPECT_TRUE(job->PredictSuccess());
    EXPECT_EQ(job->GetInteractionType(), InteractionType::Default);
    EXPECT_EQ(job->GetFailInteractionType(), InteractionType::NoNo);
    EXPECT_FALSE(job->ActionIsFinished());
    job->actionFinished = true;
    EXPECT_TRUE(job->ActionIsFinished());
}

TEST_F(OperativeTargetTest, ATargetVisitedTwiceIsListedOnceForTheLevel) {
    auto* launcher = Make<testsupport::FakeLevelLauncher>("launcher");
    // The launcher's level id selects the record that the visits are written to.
    launcher->levelID = "2_3";
    TM_LevelData record;
    shell.records["2_3"] = &record;
    auto* visits = Make<TM_OperativeActionManager>("actions");
    auto* oven = Place("oven", "oven");
    auto* shelf = Place("shelf", "shelf");
    auto* chef = Worker("chef", Role::Main, "oven");
    Step();
    Visit(oven, chef);
    Visit(shelf, chef);
    Visit(oven, chef);
    // Names keep the order of the first visit; the second visit to the oven adds nothing.
    EXPECT_EQ(record.visitedOperativeTargets, (std::vector<std::string>{"oven", "shelf"}));
    EXPECT_EQ(visits->GetVisitedOperativeTargetNames("2_3"), (std::vector<std::string>{"oven", "shelf"}));
    EXPECT_TRUE(visits->GetVisitedOperativeTargetNames("9_9").empty());  // no record
    // An empty name is ignored, so the list keeps its two entries.
    visits->VisitOperativeTarget("", "2_3");
    EXPECT_EQ(record.visitedOperativeTargets.size(), 2u);
}

// Default and Service both count as success for OnSuccess, while NoNo is the refusal. Always
// queues the next target even after a refusal.
TEST_F(OperativeTargetTest, ARefusalQueuesNoFollowUpThatNeedsSuccessButAlwaysOnesStill) {
    struct Case {
        OperativeTarget::PostInteractionTargetBehaviour behaviour;
        InteractionType type;
        bool queued;
    } const cases[] = {
        {OperativeTarget::PostInteractionTargetBehaviour::Always, InteractionType::NoNo, true},
        {OperativeTarget::PostInteractionTargetBehaviour::OnSuccess, InteractionType::NoNo, false},
        {OperativeTarget::PostInteractionTargetBehaviour::OnSuccess, InteractionType::Default, true},
        {OperativeTarget::PostInteractionTargetBehaviour::OnSuccess, InteractionType::Service, true},
    };
    for (const Case& c : cases) {
        // Each case places the same names again, so it gets a world of its own and an empty
        // schedule.
        NewWorld();
        auto* point = Place("point", "oven");
        auto* next = Place("next", "shelf");
        point->postInteractionTarget.Reset(next);
        point->postInteractionTargetBehaviour = c.behaviour;
        auto* chef = Worker("chef", Role::Main, "door");
        Step();
        point->HandlePostInteractionTarget(c.type, false);
        EXPECT_TRUE(chef->_schedule.empty());  // nobody has arrived yet
        // Set by hand in place of an arrival: the follow-up goes into the schedule of this worker,
        // and without one the call above queues nothing.
        point->operative.Reset(chef);
        point->HandlePostInteractionTarget(c.type, false);
        EXPECT_EQ(chef->HasTargetInSchedule(next), c.queued) << static_cast<int>(c.behaviour) << static_cast<int>(c.type);
    }
}

}  // namespace
