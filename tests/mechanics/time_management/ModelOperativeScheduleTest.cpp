/*
 * Runs workers through a small graph of named nodes and checks the order in which they visit what
 * was tapped. A tap either becomes the current target at once or waits in _schedule; walking,
 * working and the end of a job then pull the next one. Stations carry a job that writes "start"
 * and "end" lines to the journal, so comparing the journal shows both which visits were served and
 * their order, while the shell records added targets, idle workers and series checks. The last
 * test replays mixed situations and asks only that all workers come to rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WorkerFixture.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"

using namespace TimeManagement;
using Role = TM_Operative::Role;
using Behaviour = OperativeTarget::PostInteractionTargetBehaviour;

namespace {

// Adds nothing to the base; it gives the suite its name and the scenarios below a type to take as
// parameter.
class OperativeScheduleTest : public tmtest::WorkerFixture {};

TEST_F(OperativeScheduleTest, TapsAreWorkedOneAfterTheOtherInTheOrderTheyCame) {
    auto* oven = Station("oven", "oven");
    auto* shelf = Station("shelf", "shelf");
    auto* counter = Station("counter", "counter");
    auto* chef = Worker("chef", Role::Main, "door");
    Step();
    // No step runs between the taps, so the state checked below comes from tapping alone.
    Tap(chef, shelf);
    Tap(chef, counter);
    Tap(chef, oven);
    // Only the first tap starts; the rest wait in the queue.
    EXPECT_TRUE(chef->IsBusy());
    EXPECT_EQ(chef->GetCurrentTarget(), shelf);
    // The current target is not part of the queue, hence two entries for three taps.
    ASSERT_EQ(chef->_schedule.size(), 2u);
    EXPECT_EQ(chef->_schedule[0].operativeTarget.Get(), counter);
    EXPECT_EQ(chef->_schedule[1].operativeTarget.Get(), oven);
    // A negative result means the limit ran out with a worker still busy, so this guards the
    // checks that follow.
    ASSERT_GE(SecondsUntilSettled(20), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"start shelf", "end shelf", "start counter", "end counter", "start oven", "end oven"}));
    // One entry for each accepted tap, in tapping order and noted with its worker.
    EXPECT_EQ(shell.targetsAdded, (std::vector<std::pair<OperativeTarget*, TM_Operative*>>{{shelf, chef}, {counter, chef}, {oven, chef}}));
    // After its last job the chef has nowhere else to go and stays on that node.
    EXPECT_EQ(chef->Current(), At("oven"));
    ASSERT_FALSE(shell.idle.empty());
    EXPECT_EQ(shell.idle.back(), chef);
}

// While the chef is still walking to the oven, a second worker's tap there is refused. Once the
// chef works there, the same tap is accepted.
TEST_F(OperativeScheduleTest, ATapOnATargetAnotherWorkerWalksToQueuesNothingButOneItWorksAtIsQueued) {
    auto* oven = Station("oven", "oven", 1.0f);
    auto* chef = Worker("chef", Role::Main, "door");
    auto* helper = Worker("helper", Role::Helper1, "door");
    Step();
    Tap(chef, oven);
    ASSERT_EQ(chef->GetCurrentTarget(), oven);
    Tap(helper, oven);
    EXPECT_FALSE(helper->HasyAnyTargetInSchedule());
    EXPECT_FALSE(helper->IsBusy());
    // The refused tap is not reported to the shell either, so the count stays at the chef's own.
    EXPECT_EQ(shell.targetsAdded.size(), 1u);
    // Long enough for the walk from the door, and short enough that the job of 1.0 s is still
    // running.
    RunFor(0.5f);  // the chef has arrived and works
    ASSERT_TRUE(oven->IsWorking());
    Tap(helper, oven);
    EXPECT_EQ(shell.targetsAdded.size(), 2u);
    // The helper had nothing else to do, so the accepted tap becomes its current target straight
    // away.
    EXPECT_EQ(helper->GetCurrentTarget(), oven);
}

TEST_F(OperativeScheduleTest, AWorkerArrivingWhileTheTargetWorksForAnotherIsNotServedAndMovesOn) {
    auto* oven = Station("oven", "oven", 1.0f);
    auto* shelf = Station("shelf", "shelf");
    auto* chef = Worker("chef", Role::Main, "door");
    auto* helper = Worker("helper", Role::Helper1, "door");
    Step();
    Tap(chef, oven);
    // The chef starts within 0.3 s, and its job of 1.0 s leaves the helper time to walk the same
    // way and arrive while it runs.
    RunFor(0.3f);
    ASSERT_TRUE(oven->IsWorking());
    Tap(helper, oven);
    Tap(helper, shelf);
    // The helper reaches the oven while the chef still works there, then goes on to the shelf.
    for (int i = 0; i < 40 && helper->GetCurrentTarget() == oven; ++i) Step();
    // Shows that the helper left because the oven was taken, not because the chef's job had ended.
    ASSERT_TRUE(oven->IsWorking());
    EXPECT_EQ(helper->GetCurrentTarget(), shelf);
    ASSERT_GE(SecondsUntilSettled(10), 0);
    // The helper's visit must not have started a second job, nor replaced the chef as the worker
    // on record.
    EXPECT_EQ(jobs["oven"]->starts, 1);
    EXPECT_EQ(jobs["oven"]->lastWorker, chef);
    EXPECT_EQ(jobs["shelf"]->lastWorker, helper);
    EXPECT_FALSE(helper->IsBusy());
}

// The follow-up of the oven is the counter; "other" taps the shelf after the oven.
TEST_F(OperativeScheduleTest, AFollowUpTargetIsQueuedByItsBehaviourAndThePredictedOutcome) {
    // Always ignores both conditions, OnSuccess looks at the predicted outcome alone, and WhenIdle
    // asks only whether something else is queued. So OnSuccess with a failure and a waiting tap
    // adds nothing, while WhenIdle with a failure and an empty queue still adds the counter.
    struct Case {
        Behaviour behaviour;
        bool success;
        bool otherQueued;
        bool followUp;
    } const cases[] = {
        {Behaviour::Always, true, false, true},     {Behaviour::Always, false, false, true},
        {Behaviour::Always, true, true, true},      {Behaviour::OnSuccess, true, false, true},
        {Behaviour::OnSuccess, true, true, true},   {Behaviour::OnSuccess, false, false, false},
        {Behaviour::OnSuccess, false, true, false}, {Behaviour::WhenIdle, true, false, true},
        {Behaviour::WhenIdle, true, true, false},   {Behaviour::WhenIdle, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "behaviour " << static_cast<int>(c.behaviour) << " success " << c.success << " other "
                                          << c.otherQueued);
        // The whole journal is compared at the end, so a case must not see visits of the one
        // before.
        NewWorld();
        auto* oven = Station("oven", "oven");
        auto* counter = Station("counter", "counter");
        auto* shelf = Station("shelf", "shelf");
        oven->postInteractionTarget.Reset(counter);
        oven->postInteractionTargetBehaviour = c.behaviour;
        // The outcome is fixed in advance through the job's prediction.
        jobs["oven"]->predictSuccess = c.success;
        auto* chef = Worker("chef", Role::Main, "door");
        Step();
        Tap(chef, oven);
        // Tapped before the chef has moved, so the shelf is already waiting when the oven's
        // follow-up is decided.
        if (c.otherQueued) Tap(chef, shelf);
        ASSERT_GE(SecondsUntilSettled(20), 0);
        // Built up in the order the visits must happen; the follow-up's lines have to be added
        // before the shelf's.
        std::vector<std::string> expected = {"start oven", "end oven"};
        // A follow-up goes first, before what was queued already.
        if (c.followUp) expected.insert(expected.end(), {"start counter", "end counter"});
        if (c.otherQueued) expected.insert(expected.end(), {"start shelf", "end shelf"});
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(OperativeScheduleTest, AFollowUpWithoutAJobIsQueuedAndTheVisitEndsAtOnce) {
    // Made with Place, so it has no job and leaves no trace in the journal; just its follow-up can
    // appear there.
    auto* gate = Place("gate", "oven");
    auto* counter = Station("counter", "counter");
    gate->postInteractionTarget.Reset(counter);
    auto* chef = Worker("chef", Role::Main, "door");
    Step();
    Tap(chef, gate);
    ASSERT_GE(SecondsUntilSettled(10), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"start counter", "end counter"}));
}

// A predicted failure changes the kind of interaction, not its length: the job starts, keeps the
// target busy for its 0.5 s and is ended as usual.
TEST_F(OperativeScheduleTest, APredictedFailureStillWorksTheFullTimeAndEndsTheJob) {
    auto* oven = Station("oven", "oven", 0.5f);
    // Asks for the next ambient to be skipped, so that the check for false further down shows the
    // refusal undoing it.
    oven->ignoreAmbientAfterInteraction = true;
    jobs["oven"]->predictSuccess = false;
    auto* chef = Worker("chef", Role::Main, "oven");
    Step();
    Tap(chef, oven);
    Step();  // arrives at once: it stands on the oven's node
    ASSERT_EQ(jobs["oven"]->starts, 1);
    EXPECT_TRUE(oven->IsWorking());
    // The refusal drops the skipped ambient the target asked for.
    EXPECT_FALSE(chef->IgnoreNextAmbient);
    EXPECT_EQ(oven->interactionType, InteractionType::NoNo);
    EXPECT_EQ(shell.seriesChecks, std::vector<InteractionType>{InteractionType::NoNo});
    // The job is still open after 0.4 s; the next 0.2 s bring the total to 0.6 s, past its length
    // of 0.5 s.
    RunFor(0.4f);
    EXPECT_EQ(jobs["oven"]->ends, 0);
    RunFor(0.2f);
    EXPECT_EQ(jobs["oven"]->ends, 1);
    EXPECT_FALSE(oven->IsWorking());
    EXPECT_FALSE(chef->IsBusy());
}

// Counterpart to the predicted failure: the interaction type stays Default, and that is the type
// handed to the series check.
TEST_F(OperativeScheduleTest, ASucceedingJobStartsASeriesOfItsOwnType) {
    auto* oven = Station("oven", "oven");
    auto* chef = Worker("chef", Role::Main, "oven");
    Step();
    Tap(chef, oven);
    Step();
    EXPECT_EQ(oven->interactionType, InteractionType::Default);
    EXPECT_EQ(shell.seriesChecks, std::vector<InteractionType>{InteractionType::Default});
}

TEST_F(OperativeScheduleTest, AnUnreachableTargetCountsAsAFailedEventAndTheQueueGoesOn) {
    // The island is a node that cannot be walked to from the door.
    auto* far = Station("far", "island");
    auto* shelf = Station("shelf", "shelf");
    auto* chef = Worker("chef", Role::Main, "door");
    Step();
    // A prediction and a claimed inventory slot are planted by hand, so that the failed event has
    // something to drop and release.
    chef->AddGhostItem(nullptr);
    chef->_inventory.push_back({});
    chef->_inventory.back().used = true;
    // Has to be in place before the taps, since the failure may be logged as soon as the far
    // target is tried.
    engine::LogCapture capture;
    Tap(chef, far);
    Tap(chef, shelf);
    ASSERT_GE(SecondsUntilSettled(10), 0);
    EXPECT_TRUE(capture.Contains("Event failed"));
    // The far station never starts, and the shelf behind it is served as if it had been first.
    EXPECT_EQ(journal, (std::vector<std::string>{"start shelf", "end shelf"}));
    EXPECT_TRUE(chef->_inventoryGhosts.empty());  // a failed event drops the predictions
    EXPECT_FALSE(chef->_inventory.back().used);   // and the claims
}

TEST_F(OperativeScheduleTest, HaltEmptiesTheQueueStopsTheBlinkingAndKeepsWhatIsHeld) {
    auto* oven = Station("oven", "oven");
    auto* shelf = Station("shelf", "shelf");
    auto* chef = Worker("chef", Role::Main, "door");
    Step();
    // An empty entry is enough here, because just the number of held items is checked after the
    // halt.
    chef->_inventory.push_back({});
    Tap(chef, shelf);
    Tap(chef, oven);
    chef->AddGhostItem(nullptr);
    ASSERT_TRUE(shelf->blink);
    ASSERT_TRUE(oven->blink);
    // Brings the chef onto its way to the shelf, so the halt interrupts a walk and not a worker
    // still standing.
    Step();
    chef->Halt();
    EXPECT_FALSE(chef->HasyAnyTargetInSchedule());
    EXPECT_EQ(chef->GetCurrentTarget(), nullptr);
    // Blinking has to stop for the walk target as well as for the queued one.
    EXPECT_FALSE(shelf->blink);
    EXPECT_FALSE(oven->blink);
    EXPECT_EQ(chef->InventoryCount(), 1);
    // Halting keeps the predictions, unlike a failed event, which drops them.
    EXPECT_FALSE(chef->_inventoryGhosts.empty());
    // Halted in mid-walk nothing calls back, so the worker is free for the next tap.
    EXPECT_FALSE(chef->IsBusy());
    Tap(chef, oven);
    EXPECT_EQ(chef->GetCurrentTarget(), oven);
    ASSERT_GE(SecondsUntilSettled(10), 0);
    // The shelf is missing because the walk was cut short before its job could start.
    EXPECT_EQ(journal, (std::vector<std::string>{"start oven", "end oven"}));
}

TEST_F(OperativeScheduleTest, AHelperGoesHomeWhenIdleAndServesATapOnlyAfterArriving) {
    // Nothing but its name ties this place to the worker in the Helper1 role.
    auto* home = Place("Helper1 Home", "table");
    auto* oven = Station("oven", "oven");
    auto* helper = Worker("helper", Role::Helper1, "door");
    Step();
    // Going home is an ordinary visit: the worker is busy and home is its current target.
    helper->Idle();
    ASSERT_TRUE(helper->IsBusy());
    ASSERT_EQ(helper->GetCurrentTarget(), home);
    Tap(helper, oven);  // on its way home: queued only
    EXPECT_EQ(helper->GetCurrentTarget(), home);
    // Stops at the step in which the helper reaches the table; the bound of 100 steps keeps a
    // stuck worker from hanging the test.
    for (int i = 0; i < 100 && helper->Current() != At("table"); ++i) Step();
    ASSERT_EQ(helper->Current(), At("table"));
    EXPECT_TRUE(journal.empty());
    // The waiting tap is taken up in the very step of arrival, before any job has started.
    EXPECT_EQ(helper->GetCurrentTarget(), oven);
    ASSERT_GE(SecondsUntilSettled(10), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"start oven", "end oven"}));
    EXPECT_EQ(helper->Current(), At("table"));  // and home again
}

TEST_F(OperativeScheduleTest, AHelperThatCannotReachItsHomeIdlesWhereItStands) {
    // The home exists but lies on the unreachable node, so the walk there fails at once.
    Place("Helper1 Home", "island");
    auto* helper = Worker("helper", Role::Helper1, "door");
    Step();
    engine::LogCapture capture;
    helper->Idle();
    EXPECT_FALSE(helper->IsBusy());
    EXPECT_EQ(helper->GetCurrentTarget(), nullptr);
    // Reported to the shell as idle exactly once, although it never moved.
    EXPECT_EQ(shell.idle, std::vector<TM_Operative*>{helper});
}

TEST_F(OperativeScheduleTest, AHelperHoldingAVirtualItemIdlesWhereItStands) {
    // This home could be reached, so the virtual item in hand is the one reason to stay.
    Place("Helper1 Home", "table");
    auto* helper = Worker("helper", Role::Helper1, "door");
    auto* half = Make<Item>("dough");
    half->type = Item::ItemType::Virtual;
    Step();
    helper->SetVirtualItem(half);
    helper->Idle();
    EXPECT_FALSE(helper->IsBusy());
    EXPECT_EQ(helper->GetCurrentTarget(), nullptr);
}

// When the place being walked to disappears, the worker must turn to the next tap at once, without
// waiting for an arrival that cannot come.
TEST_F(OperativeScheduleTest, ADespawnedServicePointOnTheWayIsDroppedForTheNextTap) {
    auto* point = Place<TM_ServicePoint>("point", "table");
    auto* oven = Station("oven", "oven");
    auto* chef = Worker("chef", Role::Main, "door");
    chef->Init();
    chef->Init();
    EXPECT_EQ(shell.despawnListeners, std::vector<TM_Operative*>{chef});  // once per worker
    Step();
    Tap(chef, point);
    Tap(chef, oven);
    ASSERT_EQ(chef->GetCurrentTarget(), point);
    chef->OnTargetServicePointDespawn(nullptr);
    EXPECT_EQ(chef->GetCurrentTarget(), point);  // not the walk target: nothing changes
    // No step is run between this call and the check, so the switch to the oven happens inside the
    // call.
    chef->OnTargetServicePointDespawn(point);
    EXPECT_EQ(chef->GetCurrentTarget(), oven);
    ASSERT_GE(SecondsUntilSettled(10), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"start oven", "end oven"}));
}

// The counter becomes the walk target and the queue holds oven, shelf, oven. Removing the oven
// must go on past its first match and leave just the shelf.
TEST_F(OperativeScheduleTest, DeletingATargetRemovesEveryQueuedVisitOfIt) {
    auto* oven = Station("oven", "oven");
    auto* shelf = Station("shelf", "shelf");
    auto* counter = Station("counter", "counter");
    auto* chef = Worker("chef", Role::Main, "door");
    Step();
    Tap(chef, counter);
    Tap(chef, oven);
    Tap(chef, shelf);
    Tap(chef, oven);
    chef->DeleteTargetFromSchedule(oven);
    ASSERT_EQ(chef->_schedule.size(), 1u);
    EXPECT_EQ(chef->_schedule[0].operativeTarget.Get(), shelf);
    EXPECT_TRUE(chef->HasTargetInSchedule(counter));  // the walk target counts
    EXPECT_TRUE(chef->HasTargetInSchedule(shelf));
    EXPECT_FALSE(chef->HasTargetInSchedule(oven));
}

// Three calls meet a lock. The plain check starts nothing, the check told to ignore the lock
// starts the oven and leaves it set, and the last AddTarget clears it and starts the shelf.
TEST_F(OperativeScheduleTest, ALockedWorkerWaitsUntilACallBreaksOrIgnoresTheLock) {
    auto* oven = Station("oven", "oven");
    auto* shelf = Station("shelf", "shelf");
    auto* chef = Worker("chef", Role::Main, "door");
    Step();
    chef->targetLock = true;
    // With all flags off the tap is merely queued, leaving the start to the CheckTargets calls
    // below.
    chef->AddTarget(oven, false, false, false, false, false);
    chef->CheckTargets(false, false, true);
    EXPECT_EQ(chef->GetCurrentTarget(), nullptr);
    chef->CheckTargets(false, true, true);  // ignored: the lock stays
    EXPECT_EQ(chef->GetCurrentTarget(), oven);
    EXPECT_TRUE(chef->targetLock);
    // Gives up the oven, so that the shelf can become the current target in the next call.
    chef->Halt();
    chef->AddTarget(shelf, false, true, false, false, true);  // broken: the lock goes
    EXPECT_FALSE(chef->targetLock);
    EXPECT_EQ(chef->GetCurrentTarget(), shelf);
}

// However the taps come, every worker ends idle within a bounded simulated time.
TEST_F(OperativeScheduleTest, EveryWorkerSettlesWithinALimitInEveryScenario) {
    // One named situation. Its function receives the fixture, builds what it needs in the new
    // world and returns without waiting for the workers to finish.
    struct Scenario {
        const char* name;
        std::function<void(OperativeScheduleTest&)> play;
    };
    const std::vector<Scenario> scenarios = {
        {"taps all over the graph",
         [](OperativeScheduleTest& t) {
             auto* chef = t.Worker("chef", Role::Main, "door");
             t.Step();
             // The stations are created between the taps, after the chef has already been through
             // a step.
             for (const char* name : {"oven", "shelf", "table", "counter"}) Tap(chef, t.Station(name, name, 0.3f));
         }},
        {"an unreachable target between two others",
         [](OperativeScheduleTest& t) {
             auto* chef = t.Worker("chef", Role::Main, "door");
             t.Step();
             Tap(chef, t.Station("oven", "oven"));
             // The failure falls in the middle of the queue, so the shelf must still get its turn.
             Tap(chef, t.Station("far", "island"));
             Tap(chef, t.Station("shelf", "shelf"));
         }},
        {"two workers at one target",
         [](OperativeScheduleTest& t) {
             auto* oven = t.Station("oven", "oven", 2.0f);
             auto* chef = t.Worker("chef", Role::Main, "door");
             auto* helper = t.Worker("helper", Role::Helper1, "shelf");
             t.Step();
             Tap(chef, oven);
             // By now the chef works at the oven, so the helper's taps are accepted and not
             // refused.
             t.RunFor(0.3f);
             Tap(helper, oven);
             // Tapped twice, so a helper turned away once comes to the same occupied oven again.
             Tap(helper, oven);
         }},
        {"halted in mid-walk and tapped again",
         [](OperativeScheduleTest& t) {
             auto* table = t.Station("table", "table");
             auto* chef = t.Worker("chef", Role::Main, "door");
             t.Step();
             Tap(chef, table);
             t.RunFor(0.3f);
             chef->Halt();
             // The same table again, so a leftover of the interrupted walk could be mistaken for
             // the new visit.
             Tap(chef, table);
         }},
        {"halted while working",
         [](OperativeScheduleTest& t) {
             auto* oven = t.Station("oven", "oven", 1.0f);
             auto* chef = t.Worker("chef", Role::Main, "oven");
             t.Step();
             Tap(chef, oven);
             t.Step();
             // The chef stands on the oven's node, so one step was enough to start the job; here
             // the halt falls into work, not into a walk.
             chef->Halt();
         }},
        {"a helper with a far home",
         [](OperativeScheduleTest& t) {
             t.Place("Helper1 Home", "table");
             auto* helper = t.Worker("helper", Role::Helper1, "door");
             t.Step();
             helper->Idle();
             // These taps arrive while the helper walks home, so they wait until it gets there.
             Tap(helper, t.Station("oven", "oven"));
             Tap(helper, t.Station("counter", "counter"));
         }},
        {"a helper with an unreachable home",
         [](OperativeScheduleTest& t) {
             // After the oven the helper has no way home and has to come to rest where it worked.
             t.Place("Helper2 Home", "island");
             auto* helper = t.Worker("helper", Role::Helper2, "door");
             t.Step();
             Tap(helper, t.Station("oven", "oven"));
         }},
        {"a target destroyed on the way",
         [](OperativeScheduleTest& t) {
             auto* table = t.Station("table", "table");
             auto* chef = t.Worker("chef", Role::Main, "door");
             t.Step();
             Tap(chef, table);
             Tap(chef, t.Station("oven", "oven"));
             // Destroys the whole object the chef is walking to, with the oven still waiting
             // behind it.
             t.world->Destroy(&table->GetGameObject());
         }},
        {"a chain of follow-ups",
         [](OperativeScheduleTest& t) {
             auto* oven = t.Station("oven", "oven");
             auto* shelf = t.Station("shelf", "shelf");
             auto* counter = t.Station("counter", "counter");
             oven->postInteractionTarget.Reset(shelf);
             shelf->postInteractionTarget.Reset(counter);
             // The oven's own behaviour stays at its default; the shelf hands on to the counter
             // only if nothing else is queued.
             shelf->postInteractionTargetBehaviour = Behaviour::WhenIdle;
             auto* chef = t.Worker("chef", Role::Main, "door");
             t.Step();
             Tap(chef, oven);
         }},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // Starts each scenario without the workers and places of the previous one, which reuse the
        // same names.
        NewWorld();
        s.play(*this);
        EXPECT_GE(SecondsUntilSettled(30), 0) << "a worker was still busy after 30 s";
        // Checked one by one, so that a failure names the worker that did not settle.
        for (const TM_Operative* worker : workers) EXPECT_FALSE(worker->IsBusy()) << worker->GetGameObject().Name();
    }
}

}  // namespace
