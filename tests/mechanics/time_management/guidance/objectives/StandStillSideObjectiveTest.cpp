/*
 * Checks an objective that scores when a watched worker stays idle for a whole timeout. An idle
 * event starts the count, frames advance it, and a new target for a watched worker stops and
 * empties it. The tests cover the choice of workers, the progress bar, what remains after a score,
 * and a second play after Clear. Time moves only through the fixture's frames, so the order of
 * events and waits decides the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/StandStillSideObjective.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Operative.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class StandStillTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        chef = world->CreateObject("Chef")->AddComponent<TM_Operative>();
        waiter = world->CreateObject("Waiter")->AddComponent<TM_Operative>();
        counter = world->CreateObject("Counter")->AddComponent<OperativeTarget>();
    }
    // Whole seconds in steps of a quarter second.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 4), 0.25f); }

    TM_Operative* chef = nullptr;
    TM_Operative* waiter = nullptr;
    OperativeTarget* counter = nullptr;
};

TEST_F(StandStillTest, AWatchedWorkerIdleForTheWholeTimeoutScores) {
    enum Kind { Idle, Target, Wait };
    struct Step {
        Kind kind;
        TM_Operative* who;
        // Used by Wait steps only; the event steps leave it at 0.
        float seconds;
    };
    struct Case {
        const char* name;
        std::vector<std::string> names;
        std::vector<Step> steps;
        int count;
    };
    TM_Operative* const none = nullptr;
    // The timeout is 10 s. Two idle spells of 6 s add up to 12 but score nothing, because the
    // target between them resets the count. A target for the unlisted waiter resets nothing, so 6
    // and 5 s reach 11 and score. An empty list of names watches any worker.
    const Case cases[] = {
        {"12 s idle without a break score once", {}, {{Idle, chef, 0}, {Wait, none, 12}}, 1},
        {"a target between two idle spells of 6 s starts the wait over", {},
         {{Idle, chef, 0}, {Wait, none, 6}, {Target, chef, 0}, {Idle, chef, 0}, {Wait, none, 6}}, 0},
        {"no idle, no count", {}, {{Wait, none, 30}}, 0},
        {"only the listed worker counts", {"Waiter"}, {{Idle, chef, 0}, {Wait, none, 12}}, 0},
        {"the listed worker counts", {"Waiter"}, {{Idle, waiter, 0}, {Wait, none, 11}}, 1},
        {"another worker's target does not stop the wait", {"Chef"},
         {{Idle, chef, 0}, {Wait, none, 6}, {Target, waiter, 0}, {Wait, none, 5}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The goal of 3 is above any count in the table, so no case ends through completion.
        auto* objective = AddObjective<StandStillSideObjective>(c.name, 3);
        objective->operativeNames = c.names;
        objective->timeout = 10;
        objective->Init();
        for (const Step& s : c.steps) {
            if (s.kind == Idle) events->OnOperativeIdle(s.who);
            if (s.kind == Target) events->OnOperativeTargetAdded(counter, s.who);
            if (s.kind == Wait) Seconds(s.seconds);
        }
        EXPECT_EQ(objective->Count(), c.count);
        objective->Clear();
    }
}

TEST_F(StandStillTest, ThePanelBarFillsWhileIdleAndEmptiesOnANewTarget) {
    auto* objective = AddObjective<StandStillSideObjective>("Objective", 3);
    objective->timeout = 10;
    objective->Init();
    events->OnOperativeIdle(chef);
    Seconds(4);
    EXPECT_NEAR(objective->IdleTime(), 4.0f, 1e-4f);
    // The bar shows the idle time as a share of the timeout: 4 of 10 seconds is 0.4.
    EXPECT_NEAR(bar->fillAmount, 0.4f, 1e-4f);
    events->OnOperativeTargetAdded(counter, chef);
    EXPECT_FALSE(objective->CountingDown());
    EXPECT_EQ(objective->IdleTime(), 0.0f);
    EXPECT_EQ(bar->fillAmount, 0.0f);
    Seconds(2);
    EXPECT_EQ(objective->IdleTime(), 0.0f) << "no count while working";
}

TEST_F(StandStillTest, AfterAScoreTheCountWaitsForTheNextIdleAndGoesOnFromWhereItStood) {
    auto* objective = AddObjective<StandStillSideObjective>("Objective", 3);
    objective->timeout = 10;
    objective->Init();
    events->OnOperativeIdle(chef);
    // 11 s are 44 frames of a quarter second, enough to pass the 10 s timeout. The score stops the
    // count but does not empty it, which is why the following 20 s add nothing.
    Seconds(11);
    EXPECT_EQ(objective->Count(), 1);
    EXPECT_FALSE(objective->CountingDown());
    Seconds(20);
    EXPECT_EQ(objective->Count(), 1);
    // The time stood past the timeout: the next idle scores at its first step.
    events->OnOperativeIdle(chef);
    Frames(1, 0.25f);
    EXPECT_EQ(objective->Count(), 2);
}

TEST_F(StandStillTest, ANewPlayForgetsTheLastPlaysIdleTime) {
    auto* objective = AddObjective<StandStillSideObjective>("Objective", 3);
    objective->timeout = 10;
    objective->Init();
    events->OnOperativeIdle(chef);
    Seconds(8);
    objective->Clear();
    // Time passing between the plays must not be counted either, since Clear has stopped the
    // countdown.
    Seconds(5);
    EXPECT_FALSE(objective->CountingDown());
    objective->Init();
    events->OnOperativeIdle(chef);
    // Had the first play's 8 s been kept, the total would be 16 s and would have scored. A count
    // of 0 and an idle time of 8 show that the second play began from zero.
    Seconds(8);
    EXPECT_EQ(objective->Count(), 0);
    EXPECT_NEAR(objective->IdleTime(), 8.0f, 1e-4f);
}

}  // namespace
