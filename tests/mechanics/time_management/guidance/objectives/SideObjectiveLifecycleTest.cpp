/*
 * Runs a level's gameplay core from preparation to finish and checks what becomes of the side
 * objective in its content. Prepare makes the core look for the objective, Start opens it, hub
 * events score, the script's end completes one that holds to the end, and the finish settles what
 * is still open. Objectives must therefore be in the content before Prepare. The remaining tests
 * cover cutscenes, refused objectives and the customer bubbles that ask the core which customer is
 * counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ROOT_AssetsManager.h"
#include "engine/core/Log.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/gameplay/TimeoutSideObjective.h"
#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"
#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveHOPA.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeCharacterNTimes.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeNItems.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "minigames/HiddenObject.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

// The gameplay core of a level whose content object is "Content": it finds the level's side
// objective there, opens it at the start and settles it at the end.
class SideObjectiveLifecycleTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        // The assets manager is handed the content object here, as the core looks there for the
        // objective when it is prepared.
        world->CreateObject("Assets")->AddComponent<Root::ROOT_AssetsManager>()->ContentObject(content);
        core = world->CreateObject("Core")->AddComponent<TM_GameplayCore>();
    }
    void ClearContent() {
        std::vector<engine::GameObject*> children;
        // The child pointers are copied first, so that destroying children cannot disturb the list
        // being walked.
        for (const auto& child : content->Children()) children.push_back(child.get());
        for (engine::GameObject* child : children) world->Destroy(child);
        // The frame lets the destruction take effect before the next case adds its own objective.
        Frames(1);
        // A new objective may take a gone one's address.
        reports.clear();
        completions.clear();
    }
    void Prepare() { core->Init(Root::MinigameParameters{}); }
    void Start() { core->OnStart(); }
    void Finish(bool interrupted) { core->Finish(launcher->levelID, interrupted); }
    // The gameplay script's end as the story timeline plays it: the mechanic's part first,
    // then the main gameplay's side objective (which the level manager forwards to the core).
    void ScriptEnds() {
        timeline->OnFinish();
        core->CompleteSideObjectiveAtScriptEnd();
    }

    TM_GameplayCore* core = nullptr;
};

TEST_F(SideObjectiveLifecycleTest, TheFirstObjectiveAmongTheContentsChildrenIsTheLevelsOne) {
    auto* first = AddObjective<SideObjectiveHOPA>("First", 1);
    auto* second = AddObjective<SideObjectiveHOPA>("Second", 1);
    Prepare();
    EXPECT_EQ(core->CurrentSideObjective(), first);
    Start();
    // Both objectives have a goal of 1, so this one find would complete the second as well if it
    // were listening.
    hub->OnHiddenObjectFound(nullptr);
    EXPECT_TRUE(first->IsComplete());
    EXPECT_FALSE(second->IsComplete());
    EXPECT_EQ(second->Count(), 0) << "the second one was never opened";
}

TEST_F(SideObjectiveLifecycleTest, AStandaloneCutsceneNeitherOpensNorSettlesTheObjective) {
    auto* objective = AddObjective<SideObjectiveHOPA>("Objective", 1);
    // Even one that would hold to the end earns nothing in a cutscene.
    objective->succeedAtTimelineEnd = true;
    launcher->standalone = true;
    Prepare();
    Start();
    // In a normal level this find alone would meet the goal of 1.
    hub->OnHiddenObjectFound(nullptr);
    ScriptEnds();
    Finish(false);
    EXPECT_EQ(objective->Count(), 0);
    EXPECT_FALSE(objective->IsComplete());
    EXPECT_FALSE(objective->Success());
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(completions.empty());
}

TEST_F(SideObjectiveLifecycleTest, TheScriptsEndSucceedsWhatHoldsToTheEndAndTheFinishSettlesTheRest) {
    struct Case {
        const char* name;
        int goal, found;
        bool holdsToEnd, interrupted;
        bool completeAtScriptEnd;
        std::vector<bool> outcomes;
    };
    // With 1 of 3 found the objective is still open at the script's end and fails at the finish. A
    // goal of 1 is met by the find itself, and neither later step may add another outcome. The
    // third case succeeds with 0 of 3 found, because it only has to last. An interrupted finish
    // leaves the open objective without any outcome.
    const Case cases[] = {
        {"short of its goal it fails at the finish", 3, 1, false, false, false, {false}},
        {"a goal reached earlier is not completed again", 1, 1, false, false, true, {true}},
        {"one that holds to the end succeeds with the script", 3, 0, true, false, true, {true}},
        {"an interrupted run settles nothing", 3, 1, false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The core takes the first objective among the children, so one left from an earlier case
        // would be picked instead of the new one.
        ClearContent();
        auto* objective = AddObjective<SideObjectiveHOPA>(c.name, c.goal);
        objective->succeedAtTimelineEnd = c.holdsToEnd;
        Prepare();
        Start();
        for (int i = 0; i < c.found; ++i) hub->OnHiddenObjectFound(nullptr);
        ScriptEnds();
        // Read between the script's end and the finish, to tell which of the two settled the
        // objective.
        EXPECT_EQ(objective->IsComplete(), c.completeAtScriptEnd);
        Finish(c.interrupted);
        EXPECT_EQ(CompletionsOf(objective), c.outcomes);
    }
}

TEST_F(SideObjectiveLifecycleTest, AnObjectiveOfNoKindOrWithANegativeGoalIsReportedAndTheLevelEndsWithoutOne) {
    struct Case {
        const char* name;
        // A plain function pointer, which lambdas without captures convert to. Their return type
        // is spelled out because it has to match this one exactly, while AddComponent returns a
        // pointer to the concrete type.
        Root::ROOT_Objective* (*make)(engine::GameObject&);
        int goal;
        const char* report;
    };
    const Case cases[] = {
        {"the plain base", [](engine::GameObject& o) -> Root::ROOT_Objective* { return o.AddComponent<Root::ROOT_Objective>(); }, 1,
         "is of no known kind"},
        {"the countdown base", [](engine::GameObject& o) -> Root::ROOT_Objective* { return o.AddComponent<Root::TimeoutSideObjective>(); }, 1,
         "is of no known kind"},
        {"a negative goal", [](engine::GameObject& o) -> Root::ROOT_Objective* { return o.AddComponent<SideObjectiveHOPA>(); }, -2,
         "has the negative goal -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearContent();
        Root::ROOT_Objective* objective = c.make(*world->CreateObject("Broken", content));
        objective->goal = c.goal;
        // With this set, the script's end would complete the objective if the core had kept it, so
        // the checks below would notice.
        objective->succeedAtTimelineEnd = true;
        // The capture has to be open before Prepare, as the error is logged there.
        engine::LogCapture log;
        Prepare();
        EXPECT_TRUE(log.Contains(std::string("Side objective Broken ") + c.report, engine::LogLevel::Error));
        EXPECT_EQ(core->CurrentSideObjective(), nullptr);
        // The whole run is still played through: a refused objective must not keep the level from
        // starting or finishing.
        Start();
        hub->OnHiddenObjectFound(nullptr);
        ScriptEnds();
        Finish(false);
        EXPECT_FALSE(core->IsActive) << "the level ends";
        EXPECT_FALSE(objective->IsComplete()) << "and the refused objective plays no part";
        EXPECT_EQ(objective->Count(), 0);
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(completions.empty());
    }
}

TEST_F(SideObjectiveLifecycleTest, TheCountedCustomersBubbleHidesItsNextOrderMarkers) {
    // The context the game hands its levels.
    InstallLevelContext(*world, GameLevelContext(*world));
    auto* objective = AddObjective<SideObjectiveServeCharacterNTimes>("Objective", 2);
    objective->customerName = "Anna";
    // This makes the serve objective the core's current one before the customers are asked about
    // it.
    Prepare();
    struct Case {
        const char* customer;
        bool named;
    };
    // A numbered copy counts as the same customer, also with text in front of the name, but
    // "Annabel" merely begins with it and does not match.
    const Case cases[] = {{"Anna", true}, {"Anna-2", true}, {"Old Anna-1", true}, {"Annabel", false}, {"Rob", false}};
    for (const Case& c : cases) EXPECT_EQ(AddCustomer(c.customer)->NamedByServeObjective(), c.named) << c.customer;

    // Another kind of objective names no customer.
    core->currentSideObjective.Reset(AddObjective<SideObjectiveServeNItems>("Items", 2));
    EXPECT_FALSE(AddCustomer("Anna")->NamedByServeObjective());
}

}  // namespace
