// Side objectives that race a countdown: what starts, stops and refills it, and the failure
// when it runs out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ObjectiveBusFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Slider.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveChangeStageBeforeTimeout.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanTableBeforeTimeout.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveMoveBeforeTimeout.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/SlaveStageable.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

using namespace TimeManagement;

namespace {

// One step of a played scene and the countdown it leaves.
struct Step {
    const char* what;
    std::function<void()> act;
    // Expected seconds left once act has run. It may be negative, since the frame that ends the
    // countdown can carry it past zero.
    float timeLeft;
    bool stopped;
    // Whether the objective has ended in failure by now. A completed objective that succeeded does
    // not count as failed.
    bool failed;
};

// Supplies one main worker and one helper, ways to send them to places, and Run, which plays a
// scene step by step against an opened objective.
class TimerObjectivesTest : public tmtest::ObjectiveBusFixture {
protected:
    void SetUp() override {
        ObjectiveBusFixture::SetUp();
        main = Worker("mia", TM_Operative::Role::Main);
        helper = Worker("tom", TM_Operative::Role::Helper1);
    }
    TM_Operative* Worker(const std::string& name, TM_Operative::Role role) {
        auto* worker = Make<TM_Operative>(name);
        worker->role = role;
        return worker;
    }
    // A worker is sent to the place of that name.
    void Send(TM_Operative* worker, const std::string& place) { bus->OnOperativeTargetAdded(Make<OperativeTarget>(place), worker); }
    // A worker is sent to a place on that object.
    void SendTo(TM_Operative* worker, engine::GameObject& object) {
        // An existing target on the object is reused, so sending workers there repeatedly does not
        // pile up components. Unlike Send, the target sits on the given object itself and not on
        // another one that merely shares its name.
        auto* place = object.GetComponent<OperativeTarget>();
        bus->OnOperativeTargetAdded(place ? place : object.AddComponent<OperativeTarget>(), worker);
    }
    // Expects an objective that is already open. The steps build on one another: each check sees
    // the state left by all the steps before it.
    void Run(Root::TimeoutSideObjective& objective, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            s.act();
            EXPECT_FLOAT_EQ(objective.TimeLeft(), s.timeLeft) << s.what;
            EXPECT_EQ(objective.Stopped(), s.stopped) << s.what;
            EXPECT_EQ(objective.IsComplete() && !objective.Success(), s.failed) << s.what;
        }
        // Ends the script after the last step. An objective that has not failed by then must
        // report success, and one that has failed must not report a second end.
        EndOfScript(objective);
        // The last step's flag decides the expected outcome; an empty scene counts as not failed.
        const bool failed = !steps.empty() && steps.back().failed;
        // The braces make a list with a single entry, so a missing or repeated end fails the
        // comparison as well as a wrong one.
        EXPECT_EQ(EndsOf(&objective), std::vector<bool>{!failed});
    }

    TM_Operative* main = nullptr;
    TM_Operative* helper = nullptr;
};

TEST_F(TimerObjectivesTest, CleanTableCountsDownWhileAWatchedTableIsDirtyAndNobodyIsSentToIt) {
    auto* objective = Make<SideObjectiveCleanTableBeforeTimeout>("clean");
    objective->firstInteractionTimeout = 20;
    objective->timeout = 20;
    objective->tableNames = {"T1", "T2"};
    auto* t1 = Make<TM_OrderTarget>("T1");
    auto* t2 = Make<TM_OrderTarget>("T2");
    auto* counter = Make<TM_OrderTarget>("Counter");
    // Sending a worker to T1 pauses the countdown at 5. Cleaning refills it to 20 but does not
    // start it; only the next dirty table does. Exactly 0 s left is not yet a failure: it takes
    // one more quarter second, down to -0.25.
    Run(*Open(objective), {
                              {"opened: full and paused", [] {}, 20, true, false},
                              {"an unwatched place gets dirty", [&] { counter->SetDirty(true); }, 20, true, false},
                              {"T1 gets dirty", [&] { t1->SetDirty(true); }, 20, false, false},
                              {"15 s pass", [&] { Play(15); }, 5, false, false},
                              {"a worker is sent elsewhere", [&] { Send(main, "Counter"); }, 5, false, false},
                              {"a worker is sent to T1", [&] { Send(main, "T1"); }, 5, true, false},
                              {"10 s pass", [&] { Play(10); }, 5, true, false},
                              {"T1 is clean: full again, still paused", [&] { t1->SetDirty(false); }, 20, true, false},
                              {"30 s pass", [&] { Play(30); }, 20, true, false},
                              {"T2 gets dirty", [&] { t2->SetDirty(true); }, 20, false, false},
                              {"20 s pass: nothing left, not yet below", [&] { Play(20); }, 0, false, false},
                              {"a frame more", [&] { Play(0.25f); }, -0.25f, false, true},
                          });
}

TEST_F(TimerObjectivesTest, CleanTableWithNoNamesWatchesEveryPlaceAndItsFirstCountdownHasItsOwnLength) {
    auto* objective = Make<SideObjectiveCleanTableBeforeTimeout>("clean");
    // The two lengths differ so that the time left tells which one is in use: 4 before the first
    // cleaning, 10 after it.
    objective->firstInteractionTimeout = 4;
    objective->timeout = 10;
    auto* booth = Make<TM_OrderTarget>("Booth");
    // No worker is sent to the booth, so nothing pauses the countdown. Cleaning refills it to 10
    // and it keeps running, which is why it fails 10.25 s later although the booth is clean.
    Run(*Open(objective), {
                              {"opened with the first length", [] {}, 4, true, false},
                              {"any place gets dirty", [&] { booth->SetDirty(true); }, 4, false, false},
                              {"3 s pass", [&] { Play(3); }, 1, false, false},
                              {"clean: the later length", [&] { booth->SetDirty(false); }, 10, false, false},
                              {"10.25 s pass while running", [&] { Play(10.25f); }, -0.25f, false, true},
                          });
}

TEST_F(TimerObjectivesTest, MoveBeforeTimeoutRunsFromTheStartAndWhileTheWorkerOfItsRoleIsIdle) {
    struct Case {
        const char* what;
        TM_Operative::Role role;
        // The steps reach only the fixture's members, through the captured this, so they stay
        // valid after the scene function has returned. A step that captured a local of that
        // function by reference would be left dangling.
        std::vector<std::function<std::vector<Step>()>> scene;
    };
    const Case cases[] = {
        {"no tap at all for 10 s", TM_Operative::Role::Main,
         {[&] {
             // The countdown runs from the opening, without an event to start it: 9.75 s leave
             // 0.25, and another 0.5 s bring it to -0.25.
             return std::vector<Step>{
                 {"opened: running", [] {}, 10, false, false},
                 {"9.75 s", [&] { Play(9.75f); }, 0.25f, false, false},
                 {"10.25 s", [&] { Play(0.5f); }, -0.25f, false, true},
             };
         }}},
        {"a tap at 8 s, idle again later", TM_Operative::Role::Main,
         {[&] {
             // A tap both pauses the countdown and sets it to the later length, so 2 s left become
             // 5. Going idle only lets it run on: the second tap, at 1 s left, refills it to 5,
             // and 5.25 idle seconds then use that up.
             return std::vector<Step>{
                 {"8 s", [&] { Play(8); }, 2, false, false},
                 {"the main worker is sent", [&] { Send(main, "Oven"); }, 5, true, false},
                 {"20 s of work", [&] { Play(20); }, 5, true, false},
                 {"idle", [&] { bus->OnOperativeIdle(main); }, 5, false, false},
                 {"4 s", [&] { Play(4); }, 1, false, false},
                 {"sent again: full", [&] { Send(main, "Fridge"); }, 5, true, false},
                 {"idle again", [&] { bus->OnOperativeIdle(main); }, 5, false, false},
                 {"5.25 s", [&] { Play(5.25f); }, -0.25f, false, true},
             };
         }}},
        {"another role's taps and idles do nothing", TM_Operative::Role::Main,
         {[&] {
             // The helper's events neither pause nor refill, so 8 s and 2.25 s add up to 10.25 and
             // exceed the first length of 10.
             return std::vector<Step>{
                 {"8 s", [&] { Play(8); }, 2, false, false},
                 {"the helper is sent", [&] { Send(helper, "Oven"); }, 2, false, false},
                 {"the helper idles", [&] { bus->OnOperativeIdle(helper); }, 2, false, false},
                 {"2.25 s", [&] { Play(2.25f); }, -0.25f, false, true},
             };
         }}},
        {"a helper's objective", TM_Operative::Role::Helper1,
         {[&] {
             // The roles are swapped: the main worker's target leaves the full 10 s running, while
             // the helper's sets 5 and pauses. The 60 s after that take nothing away, and the
             // scene ends in success.
             return std::vector<Step>{
                 {"the main worker is sent", [&] { Send(main, "Oven"); }, 10, false, false},
                 {"the helper is sent", [&] { Send(helper, "Oven"); }, 5, true, false},
                 {"60 s", [&] { Play(60); }, 5, true, false},
             };
         }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the completions gathered by earlier cases, so that the ends compared in Run belong
        // to this one.
        completions.clear();
        auto* objective = Make<SideObjectiveMoveBeforeTimeout>("move");
        objective->firstInteractionTimeout = 10;
        objective->timeout = 5;
        objective->operativeRole = c.role;
        Open(objective);
        for (const auto& scene : c.scene) Run(*objective, scene());
    }
}

TEST_F(TimerObjectivesTest, MoveBeforeTimeoutRemembersTheLastTargetOfItsWorker) {
    // The role is left at its default, which the check below takes to be the main worker's.
    auto* objective = Open(Make<SideObjectiveMoveBeforeTimeout>("move"));
    auto* oven = Make<OperativeTarget>("Oven");
    auto* fridge = Make<OperativeTarget>("Fridge");
    bus->OnOperativeTargetAdded(oven, main);
    // This is the later of the two events, but it belongs to the helper, so it must not replace
    // the oven.
    bus->OnOperativeTargetAdded(fridge, helper);
    EXPECT_EQ(objective->LastVisitedTarget(), oven);
}

// Sets up a plant with three stages, an actor, a collider and a slider, plus a pot that is its
// slave. The objective is prepared but not opened, so a test can still change its fields.
class ChangeStageTest : public TimerObjectivesTest {
protected:
    void SetUp() override {
        TimerObjectivesTest::SetUp();
        plant = Stages("Plant");
        actor = GiveActor(plant->GetGameObject());
        collider = plant->GetGameObject().AddComponent<engine::CircleCollider2D>();
        engine::GameObject* timer = world->CreateObject("Timer");
        timer->SetParent(&plant->GetGameObject());
        slider = timer->AddComponent<engine::Slider>();
        // The slider's object starts hidden, so finding it active later means that the objective
        // has shown it.
        timer->SetActive(false);
        pot = Make<SlaveStageable>("Pot");
        // Only the pot learns of this link here; the plant's own slaveStageables list is not
        // filled.
        pot->SetMaster(plant);
        objective = Make<SideObjectiveChangeStageBeforeTimeout>("stage");
        objective->stageableName = "Plant";
        objective->stageableOnFailAnimation = "wilt";
        // Reaching stage 1 starts the countdown and returning to stage 0 refills and pauses it.
        // Both indexes lie within the three stages made by Stages.
        objective->triggerStageIndex = 1;
        objective->resetStageIndex = 0;
        // The first countdown lasts 6 s and later ones 8 s, so the time left shows which length
        // was applied.
        objective->firstInteractionTimeout = 6;
        objective->timeout = 8;
        objective->displayTimeoutOnSlider = true;
    }
    Stageable* Stages(const std::string& name) {
        auto* stageable = Make<Stageable>(name);
        stageable->stages.resize(3);
        return stageable;
    }

    Stageable* plant = nullptr;
    SlaveStageable* pot = nullptr;
    Root::Actor* actor = nullptr;
    engine::Collider2D* collider = nullptr;
    engine::Slider* slider = nullptr;
    SideObjectiveChangeStageBeforeTimeout* objective = nullptr;
};

TEST_F(ChangeStageTest, TheTriggerStageStartsTheCountdownAndShowsTheSliderAndAWorkerAtASlaveStopsIt) {
    Stageable* fern = Stages("Fern");
    // The value is compared only while the slider is shown; the 0 passed for a hidden one has no
    // effect.
    auto sliderShows = [&](bool shown, float value) {
        EXPECT_EQ(slider->GetGameObject().ActiveSelf(), shown);
        if (shown) {
            EXPECT_FLOAT_EQ(slider->Value(), value);
        }
    };
    Run(*Open(objective), {
                              {"opened", [] {}, 6, true, false},
                              {"another stageable reaches the trigger stage", [&] { fern->SetStage(1); }, 6, true, false},
                              {"the plant reaches it", [&] { plant->SetStage(1); }, 6, false, false},
                              {"2 s: the slider shows the time left of the later length",
                               [&] {
                                   // The first countdown has 6 - 2 = 4 s left, but the slider
                                   // divides by the later length of 8 and so shows 0.5. During
                                   // this first countdown it therefore starts below full, at 6/8.
                                   Play(2);
                                   sliderShows(true, 4.0f / 8);
                               },
                               4, false, false},
                              {"a worker is sent to the pot, a slave of the plant",
                               [&] {
                                   // The target sits on the pot, yet it is the plant's timer that
                                   // gets blocked: the objective goes from the slave to its
                                   // master.
                                   SendTo(main, pot->GetGameObject());
                                   EXPECT_TRUE(plant->_timerBlocked);
                               },
                               4, true, false},
                              {"1 s paused: the slider stays", [&] {
                                   // The pause freezes both the time and the slider's value
                                   // without hiding the slider.
                                   Play(1);
                                   sliderShows(true, 4.0f / 8);
                               },
                               4, true, false},
                              {"the reset stage: full, slider hidden",
                               [&] {
                                   // The reset stage refills to 8, the later length. The countdown
                                   // is stopped, so the quarter second played before the slider is
                                   // checked takes nothing off.
                                   plant->SetStage(0);
                                   Play(0.25f);
                                   sliderShows(false, 0);
                               },
                               8, true, false},
                              {"the trigger stage again", [&] { plant->SetStage(1); }, 8, false, false},
                              {"8.25 s: failed",
                               [&] {
                                   // 8 - 8.25 gives -0.25, below zero, so the objective fails and
                                   // the slider is hidden again.
                                   Play(8.25f);
                                   sliderShows(false, 0);
                               },
                               -0.25f, false, true},
                          });
    EXPECT_EQ(objective->StageableObject(), &plant->GetGameObject());
    // Failing disables the plant's collider and also plays the configured animation; the success
    // in the next test does only the first of these.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(actor->CurrentAnimation(), "wilt");
    EXPECT_FALSE(objective->SliderShown());
}

TEST_F(ChangeStageTest, AWorkerAtTheStageableItselfBlocksItsTimerAndASuccessOnlyDisablesTheCollider) {
    Run(*Open(objective), {
                              {"the trigger stage", [&] { plant->SetStage(1); }, 6, false, false},
                              {"a worker at another object", [&] { Send(main, "Fern"); }, 6, false, false},
                              {"a worker at the plant",
                               [&] {
                                   // Send makes a separate object that is also called Plant. The
                                   // countdown stops because the name matches, but that object
                                   // carries no stageable, so the plant's own timer stays
                                   // unblocked.
                                   Send(main, "Plant");
                                   EXPECT_FALSE(plant->_timerBlocked) << "the target is a place of the same name, not the stageable";
                               },
                               6, true, false},
                          });
    // The scene ends with the countdown paused, so the end of the script counts as a success. The
    // collider is disabled, and the failure animation is not played.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(actor->CurrentAnimation(), "");
}

TEST_F(ChangeStageTest, ASendToTheStageableObjectBlocksTheStageableOnIt) {
    Open(objective);
    plant->SetStage(1);
    // Here the target is on the plant's own object, so one event does both things: it blocks the
    // plant's timer and stops the countdown.
    SendTo(main, plant->GetGameObject());
    EXPECT_TRUE(plant->_timerBlocked);
    EXPECT_TRUE(objective->Stopped());
}

TEST_F(ChangeStageTest, OneStageThatTriggersAndResetsStartsAFullCountdownAndWithoutASliderNothingIsShown) {
    // Stage 1 now both resets and triggers. The reset must not leave the countdown paused: it ends
    // up running, with the later length of 8 and not the first length of 6.
    objective->resetStageIndex = 1;
    objective->displayTimeoutOnSlider = false;
    Open(objective);
    plant->SetStage(1);
    EXPECT_FALSE(objective->Stopped());
    EXPECT_FLOAT_EQ(objective->TimeLeft(), 8);
    EXPECT_FALSE(objective->SliderShown());
    // A second of running countdown gives the slider the chance to appear. With the option off the
    // objective holds no slider at all, and the one under the plant stays hidden.
    Play(1);
    EXPECT_EQ(objective->Slider(), nullptr);
    EXPECT_FALSE(slider->GetGameObject().ActiveSelf());
}

TEST_F(ChangeStageTest, TheWatchedNameIsLookedUpInAMastersSlaveNames) {
    Stageable* master = Stages("Vase");
    // Fills the master's own list, which is where the names come from; the pot's master is still
    // the plant.
    master->slaveStageables.emplace_back(pot);
    // The objective is never opened here, since the lookup needs only its stageableName. "Plant"
    // is not among the vase's slaves, "Pot" is, and an empty list matches nothing.
    EXPECT_FALSE(objective->StageableNameFoundInSlaves(master->GetSlaveStageablesNames()));
    objective->stageableName = "Pot";
    EXPECT_TRUE(objective->StageableNameFoundInSlaves(master->GetSlaveStageablesNames()));
    EXPECT_FALSE(objective->StageableNameFoundInSlaves({}));
}

}  // namespace
