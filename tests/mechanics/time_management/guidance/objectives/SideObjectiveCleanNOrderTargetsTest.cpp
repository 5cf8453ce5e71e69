/*
 * Drives the cleaning objective through the event bus and reads back its count, progress reports
 * and outcome. An entry pairs a target name with a goal that counts down as that target is
 * cleaned. The order of calls matters: the entries are set, Init runs, the gameplay is activated,
 * and only cleanings after that can count. Clear ends a play, and a further Init starts the next
 * one from the configured goals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanNOrderTargets.h"
#include "story/BubbleSpeaker.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;
using Entry = SideObjectiveCleanNOrderTargets::OrderTargetAndGoal;

class CleanNOrderTargetsTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because table1 and table2 are used right after it.
        ObjectiveFixture::SetUp();
        table1->GetGameObject().AddComponent<Root::BubbleSpeaker>();
        table2->GetGameObject().AddComponent<Root::BubbleSpeaker>();
        // A place without a speaker shows no cleaning bubble: it is no cleaning to count.
        bench = AddOrderTarget<TM_OrderTarget>("bench");
    }
    SideObjectiveCleanNOrderTargets* Open(std::vector<Entry> entries, int goal) {
        auto* objective = AddObjective<SideObjectiveCleanNOrderTargets>("Objective", goal);
        objective->objectsToClean = std::move(entries);
        objective->Init();
        return objective;
    }
    TM_OrderTarget* bench = nullptr;
};

TEST_F(CleanNOrderTargetsTest, EachEntrysGoalDecidesWhichCleaningsOfItsTargetScore) {
    enum Step { Activate, CleanT1, CleanT2, CleanBench, DirtyT1 };
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<Step> steps;
        // Holds one count per step, the activation included, so a case that starts with Activate
        // starts with a 0 here.
        std::vector<int> countAfterEach;
    };
    // A configured zero and a zero left by counting down behave differently. {"table_1", 2} goes
    // 2, 1, 0, scores on reaching 0 and stays silent at the third cleaning, while {"table_2", 0}
    // scores at each one. In the last case the first cleaning scores for both entries (2), the
    // second only for the zero entry (3).
    const Case cases[] = {
        {"goal 2: only the second cleaning scores", {{"table_1", 2}}, {Activate, CleanT1, CleanT1, CleanT1}, {0, 0, 1, 1}},
        {"goal 0: every cleaning scores", {{"table_2", 0}}, {Activate, CleanT2, CleanT1, CleanT2}, {0, 1, 1, 2}},
        {"a negative goal never scores", {{"table_1", -1}}, {Activate, CleanT1, CleanT1}, {0, 0, 0}},
        {"before the gameplay is activated nothing counts", {{"table_1", 0}}, {CleanT1, Activate, CleanT1}, {0, 0, 1}},
        {"getting dirty is no cleaning", {{"table_1", 0}}, {Activate, DirtyT1, CleanT1}, {0, 0, 1}},
        {"a target without a speaker is never counted", {{"bench", 0}}, {Activate, CleanBench}, {0, 0}},
        {"entries of one target count each, in list order", {{"table_1", 0}, {"table_1", 1}}, {Activate, CleanT1, CleanT1}, {0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The goal of 10 lies above the highest count in the table, 3, so completing the objective
        // cuts no case short.
        auto* objective = Open(c.entries, 10);
        std::vector<int> counts;
        for (Step s : c.steps) {
            if (s == Activate) events->OnTimeManagementGameplayActivated();
            if (s == CleanT1) events->OnOrderTargetSetDirty(table1, false);
            if (s == CleanT2) events->OnOrderTargetSetDirty(table2, false);
            if (s == CleanBench) events->OnOrderTargetSetDirty(bench, false);
            if (s == DirtyT1) events->OnOrderTargetSetDirty(table1, true);
            counts.push_back(objective->Count());
        }
        EXPECT_EQ(counts, c.countAfterEach);
        // Without this the objective would still be listening when the next case sends its events.
        objective->Clear();
    }
}

TEST_F(CleanNOrderTargetsTest, ANewPlayCountsFromTheConfiguredGoalsAgain) {
    auto* objective = Open({{"table_1", 2}, {"table_2", 0}}, 5);
    events->OnTimeManagementGameplayActivated();
    events->OnOrderTargetSetDirty(table1, false);
    events->OnOrderTargetSetDirty(table1, false);
    ASSERT_EQ(objective->Count(), 1);
    EXPECT_EQ(objective->objectsToClean[0].specificGoal, 0) << "the entry counted down";

    objective->Clear();
    // Entry 0 stands at 0 from the countdown, so this Init has to bring it back to 2.
    objective->Init();
    EXPECT_EQ(objective->InitialGoals(), (std::vector<int>{2, 0}));
    EXPECT_EQ(objective->objectsToClean, (std::vector<Entry>{{"table_1", 2}, {"table_2", 0}}));
    EXPECT_FALSE(objective->GameplayStarted()) << "the new play waits for its own activation";
    events->OnTimeManagementGameplayActivated();
    // From here table_1 goes 2 to 1, table_2 scores (1), then table_1 goes 1 to 0 and scores (2).
    events->OnOrderTargetSetDirty(table1, false);
    events->OnOrderTargetSetDirty(table2, false);
    events->OnOrderTargetSetDirty(table1, false);
    EXPECT_EQ(objective->Count(), 2) << "table_2 at once, table_1 at its second cleaning";
}

TEST_F(CleanNOrderTargetsTest, ReachingTheGoalSucceeds) {
    auto* objective = Open({{"table_1", 0}}, 2);
    events->OnTimeManagementGameplayActivated();
    events->OnOrderTargetSetDirty(table1, false);
    events->OnOrderTargetSetDirty(table1, false);
    // This cleaning comes after the goal of 2 is met, so it must add neither a progress report nor
    // a second completion.
    events->OnOrderTargetSetDirty(table1, false);
    EXPECT_EQ(ProgressOf(objective), (std::vector<ObjectiveFixture::Progress>{{1, 2}, {2, 2}}));
    EXPECT_EQ(CompletionsOf(objective), std::vector<bool>{true});
}

}  // namespace
