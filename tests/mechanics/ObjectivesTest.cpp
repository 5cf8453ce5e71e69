/*
 * Checks how side objectives count, end and start again, and how the panel, the crown and the
 * event hub follow them. A test creates an objective, sets its fields and calls Init, which
 * reports a progress of 0 and attaches the objective to the current mechanic's panel if there is
 * one. Scores, timers or hub events then drive it to an end, and the test reads the objective, the
 * panel's parts and the list of heard events. Waits are counted in frames of 1/60 s, and a time
 * scale of 0 stops game time while frames go on.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/Switches.h"
#include "support/GameplayWorld.h"
#include "core/CONSTANTS.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "framework/IIngameMenu.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsModel.h"
#include "mechanics/example/E_GameplayCore.h"
#include "mechanics/example/E_IngameMenu.h"
#include "mechanics/example/E_LevelManager.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "mechanics/gameplay/SideObjectiveStopActorFromReachingTarget.h"
#include "mechanics/gameplay/SideObjectivesEarnNBonusesOfType.h"
#include "mechanics/gameplay/TimeoutSideObjective.h"
#include "mechanics/time_management/model/ClickableActor.h"

namespace {

using TimeManagement::BonusType;

// What the hub heard, in order: "progress c/g" and "complete true|false".
class ObjectivesTest : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        // Listening starts before a test makes its objective, so the report that Init sends is
        // always the first entry; tests that do not want it clear or erase it.
        hub->SideObjectiveProgress.Add([this](Root::ROOT_Objective*, int count, int goal) {
            heard.push_back("progress " + std::to_string(count) + "/" + std::to_string(goal));
        });
        hub->SideObjectiveComplete.Add([this](Root::ROOT_Objective*, bool success) {
            heard.push_back(std::string("complete ") + (success ? "true" : "false"));
        });
    }

    // The template's in-game menu with an objectives panel, made the current mechanic's.
    Root::ROOT_ObjectivesUI* UsePanel() {
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        engine::GameObject* menu = world->CreateObject("IngameMenu");
        engine::GameObject* panelObject = world->CreateObject("Objectives", menu, true);
        auto* panel = panelObject->AddComponent<Root::ROOT_ObjectivesUI>();
        panel->progressText.Reset(world->CreateObject("Count", panelObject, true)->AddComponent<engine::Text>());
        panel->progressBar.Reset(world->CreateObject("Bar", panelObject, true)->AddComponent<engine::Image>());
        panel->iconSuccess.Reset(world->CreateObject("Success", panelObject, true));
        panel->iconFail.Reset(world->CreateObject("Fail", panelObject, true));
        // The menu comes after the panel and its parts. Its object is active, so children added
        // later could be missed when it initialises.
        menu->AddComponent<Example::E_IngameMenu>();
        world->CreateObject("Mechanic_E")->AddComponent<Example::E_LevelManager>();
        core = world->CreateObject("Workshop")->AddComponent<Example::E_GameplayCore>();
        // One frame lets the menu, the level manager and the core start before a test uses them.
        Frames(1);
        return panel;
    }

    // Sets the goal but does not call Init, so the caller can still set the fields of the chosen
    // type first. The world owns the object; the pointer is valid until the object or the world is
    // destroyed.
    template <class T = Root::ROOT_Objective>
    T* MakeObjective(int goal = 1) {
        auto* objective = world->CreateObject("objective")->AddComponent<T>();
        objective->goal = goal;
        return objective;
    }

    std::vector<std::string> heard;
    // Null until UsePanel has run, so only tests that call it may use the core.
    Example::E_GameplayCore* core = nullptr;
};

TEST_F(ObjectivesTest, WithoutAPanelTheFirstScoreOfGoalOneSucceeds) {
    auto* objective = MakeObjective();
    objective->Init();
    objective->Score();

    EXPECT_TRUE(objective->IsComplete());
    EXPECT_TRUE(objective->Success());
    EXPECT_EQ(objective->Count(), 1);
    // The last score reports its progress before it reports the completion.
    EXPECT_EQ(heard, (std::vector<std::string>{"progress 0/1", "progress 1/1", "complete true"}));
}

TEST_F(ObjectivesTest, ThePanelShowsTheCountAndTheResult) {
    Root::ROOT_ObjectivesUI* panel = UsePanel();
    auto* objective = MakeObjective(3);
    objective->Init();
    // Nobody passes the objective to the panel: Init finds the panel through the current
    // mechanic's menu.
    EXPECT_EQ(panel->Objective(), objective);
    objective->Score();
    EXPECT_EQ(panel->progressText->text, "1/3");
    // The bar shows count divided by goal, here 1 of 3.
    EXPECT_FLOAT_EQ(panel->progressBar->fillAmount, 1.0f / 3.0f);

    objective->Score();
    objective->Score();
    EXPECT_TRUE(objective->Success());
    EXPECT_TRUE(panel->iconSuccess->ActiveSelf());
    EXPECT_FALSE(panel->iconFail->ActiveSelf());
}

TEST_F(ObjectivesTest, AFinishedObjectiveIgnoresScores) {
    auto* objective = MakeObjective();
    objective->Init();
    objective->Score();
    heard.clear();
    objective->Score();
    // Checking again by hand must not announce the same success twice.
    objective->CheckSuccess();

    EXPECT_EQ(objective->Count(), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ObjectivesTest, FailingOutsideGameplayStillEndsTheObjective) {
    Root::ROOT_ObjectivesUI* panel = UsePanel();
    auto* objective = MakeObjective();
    objective->succeedAtTimelineEnd = true;
    objective->Init();
    heard.clear();
    // No gameplay has been started here, and the objective must still end and show the failure
    // icon.
    objective->Complete(false);

    EXPECT_TRUE(objective->IsComplete());
    EXPECT_FALSE(objective->Success());
    // A failure also clears this flag, so the objective no longer waits to succeed at the end.
    EXPECT_FALSE(objective->succeedAtTimelineEnd);
    EXPECT_TRUE(panel->iconFail->ActiveSelf());
    EXPECT_EQ(heard, std::vector<std::string>{"complete false"});
}

TEST_F(ObjectivesTest, ClearStartsAgainButKeepsAFailedEndOfTimelineResult) {
    auto* objective = MakeObjective(2);
    objective->succeedAtTimelineEnd = true;
    objective->Init();
    objective->Score();
    objective->Complete(false);
    // Clear undoes the completion, the result and the count. The goal of 2 stays, and so does the
    // flag that the failure switched off: it is not set back to true.
    objective->Clear();

    EXPECT_FALSE(objective->IsComplete());
    EXPECT_FALSE(objective->Success());
    EXPECT_EQ(objective->Count(), 0);
    EXPECT_FALSE(objective->succeedAtTimelineEnd);
    EXPECT_EQ(objective->goal, 2);
}

TEST_F(ObjectivesTest, ATimerThatNeverStartsNeverFails) {
    auto* timer = MakeObjective<Root::TimeoutSideObjective>();
    timer->firstInteractionTimeout = 0.5f;
    timer->timeout = 0.5f;
    timer->Init();
    // 120 frames are 2 s, four times either timeout, yet neither phase runs because StartTimer was
    // not called.
    Frames(120);

    EXPECT_FALSE(timer->IsComplete());
    // The test never sets this flag, so the timer objective turns it on itself: holding out until
    // the end is its way to succeed.
    EXPECT_TRUE(timer->succeedAtTimelineEnd);
}

TEST_F(ObjectivesTest, ARunningTimerFailsWhenItsPhaseIsSpentAndStandsStillWhileTheGameIsPaused) {
    auto* timer = MakeObjective<Root::TimeoutSideObjective>();
    timer->firstInteractionTimeout = 1;
    timer->Init();
    timer->StartTimer();
    world->GetTime().SetTimeScale(0);
    // These 2 s of frames would use up the 1 s phase twice if the timer ran on frames and not on
    // game time.
    Frames(120);
    EXPECT_FALSE(timer->IsComplete());

    world->GetTime().SetTimeScale(1);
    // 50 frames are 0.83 s, short of the 1 s phase; the 20 after them bring it to 1.17 s.
    Frames(50);
    EXPECT_FALSE(timer->IsComplete());
    Frames(20);
    EXPECT_TRUE(timer->IsComplete());
    EXPECT_FALSE(timer->Success());
    EXPECT_FALSE(timer->succeedAtTimelineEnd);
}

TEST_F(ObjectivesTest, TheBarMeasuresTheFirstPhaseThenEveryLaterOne) {
    Root::ROOT_ObjectivesUI* panel = UsePanel();
    auto* timer = MakeObjective<Root::TimeoutSideObjective>();
    timer->firstInteractionTimeout = 2;
    timer->timeout = 4;
    timer->Init();
    timer->StartTimer();
    Frames(60);
    // One second of the 2 s first phase is gone, so half the bar is left. The tolerance allows for
    // a frame more or less, which is under 0.01 here.
    EXPECT_NEAR(panel->progressBar->fillAmount, 0.5f, 0.02f);

    timer->ResetTimer();
    // A reset fills the bar and moves on to the later phase of 4 s, so one more second leaves 3/4.
    // Measured against the first phase's 2 s it would be 0.5.
    EXPECT_FLOAT_EQ(panel->progressBar->fillAmount, 1.0f);
    Frames(60);
    EXPECT_NEAR(panel->progressBar->fillAmount, 0.75f, 0.02f);
    EXPECT_FALSE(timer->FirstInteraction());
}

TEST_F(ObjectivesTest, TheGameplayPanelOpensOnlyForAnOpenSideObjective) {
    Root::ROOT_ObjectivesUI* panel = UsePanel();
    panel->Open(true);
    // The core has no side objective yet, so the request to open is refused.
    EXPECT_FALSE(panel->IsOpen());

    auto* objective = MakeObjective(2);
    // The gameplay panel looks at the core's current side objective, and one that is set but not
    // yet initialised is enough to open it.
    core->currentSideObjective.Reset(objective);
    panel->Open(true);
    EXPECT_TRUE(panel->IsOpen());
    panel->Close();

    objective->Init();
    objective->Complete(false);
    panel->Open(true);
    EXPECT_FALSE(panel->IsOpen());
    panel->Toggle();  // a failed objective's panel stays shut
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(ObjectivesTest, TheBriefingPanelOpensWithoutAnObjective) {
    UsePanel();
    auto* briefing = world->CreateObject("Briefing", nullptr, true)->AddComponent<Root::ROOT_ObjectivesUI>();
    // This switches off the need for an open side objective, which the core does not have here.
    briefing->isGameplayPanel = false;
    briefing->Open(false);
    EXPECT_TRUE(briefing->IsOpen());
}

TEST_F(ObjectivesTest, AnOpenPanelClosesItselfAfterFiveSecondsOfGameTime) {
    Root::ROOT_ObjectivesUI* panel = UsePanel();
    core->currentSideObjective.Reset(MakeObjective(2));
    panel->Open(true);
    world->GetTime().SetTimeScale(0);
    // 400 frames are 6.7 s, more than the five the panel stays open, but no game time passes.
    Frames(400);
    EXPECT_TRUE(panel->IsOpen());

    world->GetTime().SetTimeScale(1);
    // 295 frames are 4.92 s, and 10 more make 5.08 s, so the closing must fall between the two
    // checks. The paused frames before do not count.
    Frames(295);
    EXPECT_TRUE(panel->IsOpen());
    Frames(10);
    EXPECT_FALSE(panel->IsOpen());
}

struct FrameCase {
    int goal;
    const char* plate;  // the frame the plate shows
    bool countShown;
};

// The parameter comes in through WithParamInterface because the fixture is already a gtest Test;
// TestWithParam would bring in a second Test base. The other parameterised fixtures below do the
// same.
class ProgressFrameTest : public ObjectivesTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ProgressFrameTest, SmallGoalsArePicturesLargerOnesFrameOneWithTheCount) {
    const FrameCase& c = GetParam();
    Root::ROOT_ObjectivesUI* panel = UsePanel();
    // Five frames have indices 0 to 4, so 4 is the largest goal with its own picture and 5 is the
    // first that shows frame 1 with the count.
    for (const char* frame : {"frame0.png", "frame1.png", "frame2.png", "frame3.png", "frame4.png"}) {
        engine::Sprite sprite;
        sprite.texture = frame;
        panel->progressBarCounterFrames.push_back(sprite);
    }
    engine::GameObject* container = world->CreateObject("CountBox", &panel->GetGameObject(), true);
    panel->progressTextContainer.Reset(container);
    panel->_iconBackgroundProgressImage.Reset(world->CreateObject("Plate", &panel->GetGameObject(), true)->AddComponent<engine::Image>());
    auto* objective = MakeObjective(c.goal);
    // Init is what picks the plate's frame, so the frames, the container and the plate must all be
    // in place before it.
    objective->Init();

    EXPECT_EQ(panel->_iconBackgroundProgressImage->sprite.texture, c.plate);
    EXPECT_EQ(container->ActiveSelf(), c.countShown);
    // The text is written even while its container is hidden, as with goal 3, which reads "0/3".
    EXPECT_EQ(panel->progressText->text, "0/" + std::to_string(c.goal));
}

INSTANTIATE_TEST_SUITE_P(Goals, ProgressFrameTest,
                         ::testing::Values(FrameCase{3, "frame3.png", false}, FrameCase{4, "frame4.png", false},
                                           FrameCase{5, "frame1.png", true}, FrameCase{7, "frame1.png", true}));

TEST_F(ObjectivesTest, APlateWithoutFrameOneIsReported) {
    Root::ROOT_ObjectivesUI* panel = UsePanel();
    engine::LogCapture capture;
    // The panel has no frames at all here, so frame 1, which larger goals fall back on, is not
    // there and the log says so.
    panel->HandleProgressFrame(2);
    EXPECT_TRUE(capture.Contains("objectivesProgressFrames must contain element 1"));
}

struct CrownCase {
    const char* name;
    bool runFromDebug;
    bool flies;
};

class CrownTest : public ObjectivesTest, public ::testing::WithParamInterface<CrownCase> {
protected:
    void TearDown() override {
        // The switch outlasts the test, so it is put back before the next one runs.
        Root::Reach<Root::Switches>().runMethodFromDebug = false;
        ObjectivesTest::TearDown();
    }
};

TEST_P(CrownTest, ASuccessSendsTheCrownToTheSuccessIconUnlessADebugToolRunsTheLevel) {
    Root::Reach<Root::Switches>().runMethodFromDebug = GetParam().runFromDebug;
    Root::ROOT_ObjectivesUI* panel = UsePanel();
    // The crown starts at the origin, which makes its way to the icon 3 units long.
    panel->iconSuccess->GetTransform().SetPosition({3, 0, 0});
    engine::GameObject* crownObject = world->CreateObject("Crown");
    auto* crown = crownObject->AddComponent<Root::ObjectiveSet>();
    // Hidden at first, so an active crown after the score can only mean that the success sent it
    // off.
    crownObject->SetActive(false);
    panel->CrownSet.Reset(crown);
    auto* objective = MakeObjective();
    objective->Init();
    objective->Score();
    EXPECT_TRUE(panel->iconSuccess->ActiveSelf());
    EXPECT_EQ(crownObject->ActiveSelf(), GetParam().flies);
    if (!GetParam().flies) return;

    // 30 frames are 0.5 s, within that first second: the target is already set but the crown has
    // not moved.
    Frames(30);  // the crown shows itself for a second first
    EXPECT_EQ(crownObject->GetTransform().Position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(crown->Target, panel->iconSuccess->GetTransform().Position());
    // That makes 3 s in all, against 1 s of showing and 3 / 20 = 0.15 s of flight. On arrival the
    // crown hides and clears StartMoving.
    Frames(150);  // 20 units a second once it moves
    EXPECT_FALSE(crownObject->ActiveSelf());
    EXPECT_FALSE(crown->StartMoving);
}

// The template mechanic ends its side objective at the script's end as time management does:
// only one that holds until then, and only once.
TEST_F(ObjectivesTest, TheScriptsEndSucceedsASideObjectiveThatHoldsUntilThen) {
    UsePanel();
    auto* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    ASSERT_NE(levelManager, nullptr);
    struct Case {
        const char* name;
        bool holdsToEnd;
        bool endedBefore;
        std::vector<std::string> heard;
    } const cases[] = {
        {"holds to the end", true, false, {"complete true"}},
        {"must be reached", false, false, {}},
        {"already failed", true, true, {"complete false"}},
    };
    for (const Case& c : cases) {
        heard.clear();
        auto* objective = MakeObjective(3);
        objective->succeedAtTimelineEnd = c.holdsToEnd;
        objective->Init();
        core->currentSideObjective.Reset(objective);
        if (c.endedBefore) objective->Complete(false);
        // Only the first entry goes, so in the "already failed" case the "complete false" from
        // before the script's end stays and is what the list must equal.
        heard.erase(heard.begin());  // the start's "progress 0/3"
        levelManager->CompleteSideObjectiveAtScriptEnd();
        // The second call must add nothing, since an objective ends only once.
        levelManager->CompleteSideObjectiveAtScriptEnd();
        EXPECT_EQ(heard, c.heard) << c.name;
        // Binding only for the cases that hold to the end; the one that must be reached may stay
        // open.
        EXPECT_TRUE(objective->IsComplete() || !c.holdsToEnd) << c.name;
    }
}

// A script that ends while the crown still flies lands it at once; a crown at rest stays.
TEST_F(ObjectivesTest, TheEndOfAScriptLandsAFlyingCrown) {
    Root::ROOT_ObjectivesUI* panel = UsePanel();
    engine::GameObject* crownObject = world->CreateObject("Crown");
    auto* crown = crownObject->AddComponent<Root::ObjectiveSet>();
    panel->CrownSet.Reset(crown);
    auto* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    Mechanics::IIngameMenu* menu = model ? model->IngameMenu.Get() : nullptr;
    ASSERT_NE(menu, nullptr);
    struct Case {
        const char* name;
        bool active, enabled;
        bool lands;
    } const cases[] = {
        {"flying", true, true, true},
        {"hidden", false, true, false},
        {"switched off", true, false, false},
    };
    for (const Case& c : cases) {
        int landed = 0;
        // Init shows the crown, so the case's own state has to be set after it.
        crown->Init({5, 0, 0}, 20, [&] { ++landed; });  // shows the crown
        crownObject->SetActive(c.active);
        crown->SetEnabled(c.enabled);
        crown->StartMoving = c.active;
        menu->LandObjectivesCrown();
        // Landing runs the callback given to Init exactly once, and does so inside the call,
        // without a frame.
        EXPECT_EQ(landed, c.lands ? 1 : 0) << c.name;
        // Only the crown that is both active and enabled lands, which hides and stops it. The
        // switched-off one keeps its object active and StartMoving set.
        EXPECT_EQ(crownObject->ActiveSelf(), c.active && !c.lands) << c.name;
        EXPECT_EQ(crown->StartMoving, c.active && !c.lands) << c.name;
    }
}

// A marker on the screen's canvas flies to a point its rectangle cannot hold exactly (its
// position goes through the rectangle's anchored position): it still arrives, once, and goes.
TEST_F(ObjectivesTest, AMarkerOnTheCanvasArrivesAtAPointItsRectangleRounds) {
    engine::RenderSystem::Of(*world).SetScreenSize({1280, 720});
    engine::GameObject* canvas = world->CreateObject("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* markerObject = world->CreateObject("Marker", canvas, true);
    // Hidden until Init shows it, so no flight starts in the frame below.
    markerObject->SetActive(false);
    auto* marker = markerObject->AddComponent<Root::ObjectiveSet>();
    Frames(1);
    int arrivals = 0;
    // The fractions are chosen so that the position read back differs slightly from the one set; a
    // test for exact equality with the target might never end the flight.
    marker->Init({1129.150513f, 51.854496f, 0}, 1111.1f, [&arrivals] { ++arrivals; });
    // Set directly to begin the flight at once.
    marker->StartMoving = true;
    // 90 frames are 1.5 s for about half a second of flight, which leaves time for a second
    // arrival to show up in the count.
    Frames(90);  // some 590 pixels at 1111 a second
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(markerObject->ActiveSelf());
    EXPECT_FALSE(marker->StartMoving);
}

// The last argument names each run after its case. gtest wants such names unique and made of
// letters, digits and underscores, which is why they have no spaces.
INSTANTIATE_TEST_SUITE_P(Runs, CrownTest,
                         ::testing::Values(CrownCase{"Played", false, true}, CrownCase{"FromADebugTool", true, false}),
                         [](const ::testing::TestParamInfo<CrownCase>& info) { return std::string(info.param.name); });

struct BonusCase {
    const char* name;
    // The hub events in the order they are sent, each with its kind and its number within a
    // series.
    std::vector<std::pair<BonusType, int>> bonuses;
    int goal;
    int count;
    bool complete;
};

class EarnBonusesTest : public ObjectivesTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(EarnBonusesTest, CountsEachSeriesOfItsKindOnce) {
    const BonusCase& c = GetParam();
    auto* objective = MakeObjective<Root::SideObjectivesEarnNBonusesOfType>(c.goal);
    objective->bonusType = BonusType::Combo;
    objective->Init();
    // In these cases a 1 opens a new series and adds to the count, while 2 and 3 carry the series
    // on. So 1, 2, 1 counts 2 and meets a goal of 2, but 1, 2, 3 counts only 1.
    for (auto [type, series] : c.bonuses) hub->OnBonusEarned(type, series, 10);

    EXPECT_EQ(objective->Count(), c.count);
    EXPECT_EQ(objective->IsComplete(), c.complete);
    EXPECT_EQ(objective->Success(), c.complete);
}

// The last case sends three opening bonuses for a goal of 2: the second completes the objective,
// and the count must stay at 2 after the third.
INSTANTIATE_TEST_SUITE_P(
    Bonuses, EarnBonusesTest,
    ::testing::Values(
        BonusCase{"ThirdBonusCompletesTwoSeries",
                  {{BonusType::Combo, 1}, {BonusType::Combo, 2}, {BonusType::Combo, 1}}, 2, 2, true},
        BonusCase{"LaterStepsOfOneSeriesDoNotCount", {{BonusType::Combo, 1}, {BonusType::Combo, 2}, {BonusType::Combo, 3}}, 2, 1, false},
        BonusCase{"OtherKindsAreIgnored", {{BonusType::AllClean, 1}, {BonusType::QuickService, 1}}, 1, 0, false},
        BonusCase{"BonusesAfterTheEndAreNotCounted", {{BonusType::Combo, 1}, {BonusType::Combo, 1}, {BonusType::Combo, 1}}, 2, 2, true}),
    [](const ::testing::TestParamInfo<BonusCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectivesTest, AnObjectiveDestroyedWithItsSceneHearsNoMoreBonuses) {
    auto* objective = MakeObjective<Root::SideObjectivesEarnNBonusesOfType>(3);
    objective->bonusType = BonusType::Combo;
    objective->Init();
    world->Destroy(&objective->GetGameObject());
    Frames(1);
    // The bonus is sent after the objective is gone, so a listener left behind would be called on
    // a destroyed object; the hub's count of 0 confirms there is none.
    hub->OnBonusEarned(BonusType::Combo, 1, 10);
    EXPECT_EQ(hub->BonusEarned.Count(), 0u);
}

TEST_F(ObjectivesTest, OnlyTheNamedActorReachingItsTargetFailsTheObjective) {
    auto* objective = MakeObjective<Root::SideObjectiveStopActorFromReachingTarget>();
    // Compared with the name of the actor's object, which is why the two objects below are named
    // "customer" and "thief".
    objective->actorName = "thief";
    objective->Init();
    auto* other = world->CreateObject("customer")->AddComponent<TimeManagement::ClickableActor>();
    auto* thief = world->CreateObject("thief")->AddComponent<TimeManagement::ClickableActor>();

    hub->OnClickableActorReachedTarget(other, nullptr);
    EXPECT_FALSE(objective->IsComplete());
    hub->OnClickableActorReachedTarget(thief, nullptr);
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_FALSE(objective->Success());
    // Here the objective still exists, so it stops listening when it ends and not only when it is
    // destroyed.
    EXPECT_EQ(hub->ClickableActorReachedTarget.Count(), 0u);
}

}  // namespace
