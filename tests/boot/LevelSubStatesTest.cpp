#include <algorithm>

#include "LevelLauncherTestSupport.h"
#include "core/ROOT_DebugManager.h"
#include "content/StoryLevelSheetData.h"
#include "content/TimelineSheet.h"
#include "core/StateManager.h"
#include "core/ROOT_TimeManager.h"
#include "core/Switches.h"
#include "story/ROOT_Timeline.h"
#include "ui/InputManager.h"
#include "ui/ROOT_PlayerUIController.h"
#include "ui/ROOT_UIManager.h"

namespace {

// A short script: two rows a tenth of a second apart (keywords the story does not know play
// as empty events).
std::shared_ptr<Root::TimelineSheet> Script(const std::string& name) {
    return std::make_shared<Root::TimelineSheet>(
        R"({"values": [["#event", "#delay", "#actor", "#place", "#arg"], ["NOTE", "0.1", "", "", ""], ["NOTE", "0.1", "", "", ""]]})",
        name);
}


using coretest::LevelLauncherFixture;
using Root::ROOT_LevelLauncher;

class LevelSubStatesTest : public LevelLauncherFixture {
protected:
    // A level 4_1 of the probe's mechanic, started as the level state starts it.
    void StartLevel() {
        ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
        ConnectMechanic();
        launcher_->Init();
        Steps(1);
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(probe_.calls.begin(), probe_.calls.end(), call));
    }
};

struct PlayedLevelCase {
    const char* name;
    bool won;
    std::vector<std::string> events;
};

// A played gameplay ends by the mechanic's request; the clear sub-state shows the result,
// and the level is left with its id on every event: LevelFinished once for a win, and for a
// give-up once as the level machine goes and once more as a story level's give-up says.
TEST_F(LevelSubStatesTest, APlayedGameplayEndsWithItsResult) {
    const std::vector<PlayedLevelCase> cases = {
        {"won", true,
         {"LevelStarted 4_1", "GameplayStarted 4_1", "GameplayFinished 4_1", "LevelComplete 4_1", "LevelGameplayClear",
          "LevelEnded 4_1", "LevelFinished 4_1"}},
        {"lost", false,
         {"LevelStarted 4_1", "GameplayStarted 4_1", "GameplayFinished 4_1", "LevelComplete 4_1", "LevelGameplayClear",
          "LevelEnded 4_1", "LevelFailed 4_1", "LevelFinished 4_1", "LevelFinished 4_1"}},
    };
    for (const PlayedLevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        probe_.calls.clear();
        probe_.completed = c.won;
        StartLevel();
        EXPECT_EQ(SubState(), "LevelGameplayState");
        EXPECT_TRUE(launcher_->GameplayIsActive);
        EXPECT_EQ(probe_.calls, (std::vector<std::string>{"Init", "PrepareGameplay", "StartGameplay"}));
        launcher_->OnTransition();  // the mechanic's game is over
        EXPECT_EQ(SubState(), "LevelClearState");
        Steps(3);
        EXPECT_EQ(events_, c.events);
        // Left: the level machine is gone and no mechanic answers any more.
        EXPECT_EQ(launcher_->LevelStateManager.Get(), nullptr);
        EXPECT_FALSE(Mechanics::MechanicsConnector::IsMechanicConnected());
        EXPECT_EQ(Count("CompleteLevel 4_1"), 1);
        EXPECT_EQ(Count("OnLevelHardFailed"), c.won ? 0 : 1);
    }
}

// A request to move on made while the clear sub-state starts inside a transition must not
// be dropped: the level leaves the clear sub-state by itself.
TEST_F(LevelSubStatesTest, ACompletedLevelWithoutRewardDataStillLeavesTheClearSubState) {
    probe_.completed = true;
    StartLevel();
    launcher_->OnTransition();
    ASSERT_EQ(SubState(), "LevelClearState");
    Steps(2);
    EXPECT_EQ(launcher_->LevelStateManager.Get(), nullptr);
    EXPECT_NE(std::find(events_.begin(), events_.end(), "LevelEnded 4_1"), events_.end());
}

TEST_F(LevelSubStatesTest, SkippedGameplayIsNeitherPlayedNorCompletedAndTheLevelFadesOut) {
    launcher_->SkipGameplay = true;
    StartLevel();
    EXPECT_EQ(SubState(), "LevelClearState");
    EXPECT_EQ(Count("StartGameplay"), 0);
    EXPECT_EQ(Count("CompleteLevel 4_1"), 0);
    EXPECT_FALSE(launcher_->GameplayStarted);
    // The faded exit waits half a second of real time.
    for (int i = 0; i < 120 && launcher_->LevelStateManager.Get(); ++i) Steps(1);
    EXPECT_EQ(launcher_->LevelStateManager.Get(), nullptr);
    EXPECT_EQ(events_, (std::vector<std::string>{"LevelStarted 4_1", "LevelEnded 4_1", "LevelFinished 4_1"}));
    EXPECT_FALSE(launcher_->SkipGameplay) << "the skips are cleared when the clear sub-state ends";
}

// The level state covers the screen before the level starts; a level without an intro has no
// script to uncover it, so the gameplay's start does, unless a script locked the curtain.
TEST_F(LevelSubStatesTest, TheGameplayOfALevelWithoutAnIntroUncoversTheScreenUnlessAScriptLockedIt) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked by a script" : "covered by the level state");
        auto* ui = world_->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
        if (locked) ui->SheetFadeOut(0);
        else ui->FadeOut(0, 1);
        ASSERT_EQ(ui->curtainOpacity, 1.0f);
        StartLevel();
        ASSERT_EQ(SubState(), "LevelGameplayState");
        for (int i = 0; i < 60; ++i) Steps(1);
        EXPECT_EQ(ui->curtainOpacity, locked ? 1.0f : 0.0f);
        EXPECT_EQ(ui->curtainShown, locked);
        world_->Destroy(&ui->GetGameObject());
        launcher_->Cleanup();
        Steps(1);
    }
}

// A script that changed the theme or locked the curtain does so for its own content: the
// gameplay's end forgets the theme change, and the clear sub-state frees the curtain for the
// result and the exit's fade.
TEST_F(LevelSubStatesTest, TheEndOfAPlayForgetsTheThemeChangeAndFreesALockedCurtain) {
    auto* ui = world_->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    probe_.completed = true;
    StartLevel();
    ASSERT_EQ(SubState(), "LevelGameplayState");
    Root::ROOT_Timeline::ThemeChanged() = true;
    ui->SheetFadeOut(0);
    ASSERT_TRUE(ui->CurtainLocked());
    launcher_->OnTransition();
    ASSERT_EQ(SubState(), "LevelClearState");
    EXPECT_FALSE(Root::ROOT_Timeline::ThemeChanged());
    EXPECT_FALSE(ui->CurtainLocked());
}

// The players' controllers are told the mechanic as its gameplay starts, so their taps are
// read as that mechanic reads them.
class NotingController : public Root::ROOT_PlayerUIController {
public:
    std::vector<std::string>* refreshed = nullptr;
    void RefreshMechanic(const std::string& mechanic) override { refreshed->push_back(mechanic); }
};

TEST_F(LevelSubStatesTest, TheGameplaysStartTellsThePlayersControllersTheMechanic) {
    auto* input = world_->CreateObject("Input")->AddComponent<Root::InputManager>();
    std::vector<std::string> refreshed;
    auto controller = std::make_shared<NotingController>();
    controller->refreshed = &refreshed;
    input->currentPlayerControllers.push_back(controller);
    launcher_->SkipGameplay = true;  // a level whose gameplay is not played tells nobody
    StartLevel();
    EXPECT_TRUE(refreshed.empty());
    launcher_->Cleanup();
    launcher_->ClearSkips();
    StartLevel();
    ASSERT_EQ(SubState(), "LevelGameplayState");
    EXPECT_EQ(refreshed, std::vector<std::string>{launcher_->CurrentContentType()});
}

TEST_F(LevelSubStatesTest, AnUnplayableGameplayIsCompletedOnce) {
    Root::Reach<Root::Switches>().DebugMode(true);  // a developer's run: a broken sheet does not hold the level up
    probe_.sheetValid = false;
    StartLevel();
    ASSERT_EQ(SubState(), "LevelClearState");
    events_.clear();
    probe_.calls.clear();
    launcher_->LoadGameplayState();  // as the debug tools' jump does
    EXPECT_EQ(Count("CompleteLevel 4_1"), 1);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "LevelComplete 4_1"), 1);
    ASSERT_GE(events_.size(), 2u);
    EXPECT_EQ(events_[1], "Skipped gameplay");
    EXPECT_TRUE(launcher_->GameplayStarted);
    EXPECT_FALSE(launcher_->GameplayPlayed());
}

TEST_F(LevelSubStatesTest, OutsideDebugModeABrokenGameplaySheetIsReportedAndTheLevelNotCompleted) {
    // The two roads to a gameplay that cannot be played: the debug tools' jump into the
    // gameplay sub-state, and a level without an intro whose outro follows at once.
    for (bool throughOutro : {false, true}) {
        SCOPED_TRACE(throughOutro ? "straight to the outro" : "the gameplay sub-state");
        Root::Reach<Root::Switches>().DebugMode(false);
        Root::ROOT_DebugManager::errorLog().clear();
        probe_.sheetValid = false;
        probe_.calls.clear();
        if (throughOutro) launcher_->OutroSheet = Script("LevelOutroTimeline");
        StartLevel();
        if (!throughOutro) launcher_->LoadGameplayState();
        EXPECT_EQ(Count("CompleteLevel 4_1"), 0);
        EXPECT_EQ(Count("SkipGameplay"), 1);
        EXPECT_EQ(std::count(events_.begin(), events_.end(), "LevelComplete 4_1"), 0);
        EXPECT_EQ(std::count(events_.begin(), events_.end(), "Skipped gameplay"), 0) << "nothing to complete through the mechanic";
        ASSERT_EQ(Root::ROOT_DebugManager::errorLog().size(), 1u);
        EXPECT_NE(Root::ROOT_DebugManager::errorLog()[0].find("4_1"), std::string::npos);
        // A gameplay skipped on purpose (a replay of the cutscenes) is still completed.
        if (throughOutro) {
            launcher_->Cleanup();
            probe_.calls.clear();
            probe_.sheetValid = true;
            launcher_->SkipGameplay = true;
            launcher_->OutroSheet = Script("LevelOutroTimeline");
            StartLevel();
            EXPECT_EQ(Count("CompleteLevel 4_1"), 1) << ::testing::PrintToString(probe_.calls);
        }
        launcher_->Cleanup();
        launcher_->ClearSkips();
        events_.clear();
    }
    Root::ROOT_DebugManager::errorLog().clear();
}

TEST_F(LevelSubStatesTest, WithoutAMechanicTheLevelGoesStraightToClear) {
    ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
    launcher_->Init();
    EXPECT_EQ(SubState(), "LevelClearState");
    EXPECT_TRUE(events_.empty()) << "no LevelStarted without a mechanic";
}

TEST_F(LevelSubStatesTest, RestartTellsTheMechanicWhileTheFlagIsUp) {
    StartLevel();
    launcher_->Restart();
    EXPECT_TRUE(probe_.restartingSeen);
    EXPECT_FALSE(launcher_->IsRestarting);
}

TEST_F(LevelSubStatesTest, GivingUpRaisesLevelFinishedOnceWithTheLevelsId) {
    StartLevel();
    launcher_->HardFailLevel();
    EXPECT_EQ(events_, (std::vector<std::string>{"LevelStarted 4_1", "GameplayStarted 4_1", "LevelEnded 4_1",
                                                 "LevelFailed 4_1", "LevelFinished 4_1", "GameplayFinished 4_1",
                                                 "LevelComplete 4_1", "LevelGameplayClear"}));
    EXPECT_EQ(launcher_->LevelStateManager.Get(), nullptr);
}

TEST_F(LevelSubStatesTest, SoftRestartInTheClearSubStateFinishesTheLevelWithItsId) {
    launcher_->SkipGameplay = true;
    StartLevel();
    ASSERT_EQ(SubState(), "LevelClearState");
    events_.clear();
    Root::StoryLevelSheetData row;
    row.level = "4_2";
    launcher_->SoftRestart(row);
    ASSERT_FALSE(events_.empty());
    EXPECT_EQ(events_.front(), "LevelFinished 4_2");
    EXPECT_EQ(launcher_->LevelID(), "4_2");
    EXPECT_EQ(SubState(), "LevelGameplayState");
}

}  // namespace

namespace {

using coretest::LevelLauncherFixture;

class LevelScriptsTest : public LevelLauncherFixture {
protected:
    void SetUp() override {
        LevelLauncherFixture::SetUp();
        launcher_->IntroSheet = Script("LevelIntroTimeline");
        launcher_->OutroSheet = Script("LevelOutroTimeline");
        ASSERT_TRUE(launcher_->IntroSheetValid());
        ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
    }
    bool StepUntilSubState(const std::string& state, int frames = 120) {
        for (int i = 0; i < frames && SubState() != state; ++i) Steps(1);
        return SubState() == state;
    }
};

TEST_F(LevelScriptsTest, IntroGameplayOutroAndClearInOrderWithTheirEvents) {
    ConnectMechanic();
    probe_.completed = true;
    launcher_->Init();
    EXPECT_EQ(SubState(), "LevelIntroState");
    ASSERT_NE(launcher_->CurrentTimeline(), nullptr);
    EXPECT_TRUE(launcher_->IsPlayingIntro());
    ASSERT_TRUE(StepUntilSubState("LevelGameplayState")) << "the intro's end moves the level on";
    launcher_->OnTransition();
    EXPECT_EQ(SubState(), "LevelOutroState");
    ASSERT_TRUE(StepUntilSubState("")) << "the outro ends and the level is left";
    EXPECT_EQ(events_, (std::vector<std::string>{"LevelStarted 4_1", "CutsceneStarted 4_1", "CutsceneFinished 4_1",
                                                 "GameplayStarted 4_1", "GameplayFinished 4_1", "LevelComplete 4_1",
                                                 "LevelGameplayClear", "CutsceneStarted 4_1", "CutsceneFinished 4_1",
                                                 "LevelEnded 4_1", "LevelFinished 4_1"}));
}

// Taps reach the level's playing field only while its gameplay runs, and not while the game
// clock is held as it starts.
TEST_F(LevelScriptsTest, PlayersControlTheLevelOnlyWhileItsGameplayRuns) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "clock held" : "clock running");
        auto* input = world_->CreateObject("Input")->AddComponent<Root::InputManager>();
        auto* clock = world_->CreateObject("Clock")->AddComponent<Root::ROOT_TimeManager>();
        input->controlAllowed = true;
        launcher_->IntroSheet = Script("LevelIntroTimeline");
        launcher_->OutroSheet = Script("LevelOutroTimeline");
        ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
        ConnectMechanic();
        probe_.completed = true;
        launcher_->Init();
        ASSERT_EQ(SubState(), "LevelIntroState");
        EXPECT_FALSE(input->controlAllowed) << "during the intro";
        clock->IsPaused = paused;
        ASSERT_TRUE(StepUntilSubState("LevelGameplayState"));
        EXPECT_EQ(input->controlAllowed, !paused) << "as the gameplay starts";
        input->controlAllowed = true;
        launcher_->OnTransition();
        ASSERT_EQ(SubState(), "LevelOutroState");
        ASSERT_TRUE(StepUntilSubState("")) << "the outro ends and the level is left";
        EXPECT_FALSE(input->controlAllowed) << "once the outro played";
        world_->Destroy(&input->GetGameObject());
        world_->Destroy(&clock->GetGameObject());
        launcher_->Cleanup();
        Steps(1);
    }
}

TEST_F(LevelScriptsTest, ASkippedIntroIsAppliedAtOnceAndTheGameplayStarts) {
    ConnectMechanic();
    launcher_->SkipIntro = true;
    launcher_->Init();
    EXPECT_EQ(SubState(), "LevelGameplayState");
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "CutsceneStarted 4_1"), 0);
    EXPECT_EQ(launcher_->CurrentTimeline(), nullptr) << "the intro's timeline was run to its end and went";
}

// Nobody can tell an outro delay without a mechanic: the outro follows at once.
TEST_F(LevelScriptsTest, WithoutAMechanicTheOutroPlaysWithoutDelay) {
    launcher_->IntroSheet.reset();
    launcher_->Init();
    EXPECT_EQ(SubState(), "LevelOutroState");
    EXPECT_EQ(events_, (std::vector<std::string>{"CutsceneStarted 4_1"}));
    EXPECT_TRUE(launcher_->IsPlayingOutro());
    ASSERT_TRUE(StepUntilSubState("LevelClearState"));
}

TEST_F(LevelScriptsTest, SkippingTheCurrentTimelineEndsTheIntro) {
    ConnectMechanic();
    launcher_->Init();
    ASSERT_EQ(SubState(), "LevelIntroState");
    launcher_->SkipCurrentTimeline(true, true);
    ASSERT_TRUE(StepUntilSubState("LevelGameplayState", 5));
}

TEST_F(LevelScriptsTest, AnUnreadableScriptIsReportedAndSkipped) {
    Root::Reach<Root::Switches>().DebugMode(true);
    engine::LogCapture capture;
    launcher_->SkipIntro = launcher_->SkipOutro = false;
    bool done = false;
    auto load = [&]() -> engine::Routine {
        co_await launcher_->LoadIntroSheet("no_such_story_document", "1");
        co_await launcher_->LoadOutroSheet("", "1");
        done = true;
    };
    launcher_->StartRoutine(load());
    for (int i = 0; i < 20 && !done; ++i) Steps(1);
    ASSERT_TRUE(done);
    EXPECT_TRUE(capture.Contains("Intro sheet not loaded! Skipping...", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Outro sheet not loaded! Skipping...", engine::LogLevel::Error));
    EXPECT_TRUE(launcher_->SkipIntro);
    EXPECT_TRUE(launcher_->SkipOutro);
    EXPECT_TRUE(launcher_->IntroSheetValid()) << "the sheet read before stays";
}

}  // namespace
