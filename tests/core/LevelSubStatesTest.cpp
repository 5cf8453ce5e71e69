/*
 * Drives a level through its gameplay and clear sub-states and compares what happened with two
 * records: events_, the events raised by the level, and probe_.calls, the calls that reached the
 * mechanic. StartLevel brings the launcher to the first step of a level; the tests then end, skip,
 * restart or give up the gameplay. Since the records are compared in order, a changed sequence of
 * events fails as well as a missing one. A level that has been left shows as an empty
 * LevelStateManager.
 */
#include <algorithm>

#include "LevelLauncherTestSupport.h"
#include "core/ROOT_DebugManager.h"
#include "content/StoryLevelSheetData.h"
#include "core/StateManager.h"

namespace {

using coretest::LevelLauncherFixture;
using Root::ROOT_LevelLauncher;

class LevelSubStatesTest : public LevelLauncherFixture {
protected:
    // A level 4_1 of the probe's mechanic, started as the level state starts it.
    void StartLevel() {
        // A failed ASSERT returns from this helper only; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
        // Comes before Init, because a launcher started without a mechanic goes straight to the
        // clear sub-state and raises no LevelStarted.
        ConnectMechanic();
        launcher_->Init();
        Steps(1);
    }
    int Count(const std::string& call) const {
        // Compares the whole entry, id included, so a call made for another level is not counted.
        return static_cast<int>(std::count(probe_.calls.begin(), probe_.calls.end(), call));
    }
};

struct PlayedLevelCase {
    const char* name;
    bool won;
    std::vector<std::string> events;
};

// A played gameplay ends by the mechanic's request; the clear sub-state shows the result,
// and the level is left with its id on every event, LevelFinished once.
TEST_F(LevelSubStatesTest, APlayedGameplayEndsWithItsResult) {
    // The two lists differ in one event: a lost level adds LevelFailed between LevelEnded and
    // LevelFinished. LevelComplete is raised in both.
    const std::vector<PlayedLevelCase> cases = {
        {"won", true,
         {"LevelStarted 4_1", "GameplayStarted 4_1", "GameplayFinished 4_1", "LevelComplete 4_1", "LevelGameplayClear",
          "LevelEnded 4_1", "LevelFinished 4_1"}},
        {"lost", false,
         {"LevelStarted 4_1", "GameplayStarted 4_1", "GameplayFinished 4_1", "LevelComplete 4_1", "LevelGameplayClear",
          "LevelEnded 4_1", "LevelFailed 4_1", "LevelFinished 4_1"}},
    };
    for (const PlayedLevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run on one fixture, so the records of the first are emptied before the second
        // is compared with its exact list.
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
    // No further OnTransition is made here; the steps alone have to bring the level out.
    Steps(2);
    EXPECT_EQ(launcher_->LevelStateManager.Get(), nullptr);
    EXPECT_NE(std::find(events_.begin(), events_.end(), "LevelEnded 4_1"), events_.end());
}

TEST_F(LevelSubStatesTest, SkippedGameplayIsNeitherPlayedNorCompletedAndTheLevelFadesOut) {
    // Set before the start, so the level is already in the clear sub-state when StartLevel
    // returns.
    launcher_->SkipGameplay = true;
    StartLevel();
    EXPECT_EQ(SubState(), "LevelClearState");
    EXPECT_EQ(Count("StartGameplay"), 0);
    EXPECT_EQ(Count("CompleteLevel 4_1"), 0);
    EXPECT_FALSE(launcher_->GameplayStarted);
    // The faded exit waits half a second of real time.
    for (int i = 0; i < 120 && launcher_->LevelStateManager.Get(); ++i) Steps(1);
    // The loop ends by the exit or after 120 steps; this line tells the two apart.
    EXPECT_EQ(launcher_->LevelStateManager.Get(), nullptr);
    EXPECT_EQ(events_, (std::vector<std::string>{"LevelStarted 4_1", "LevelEnded 4_1", "LevelFinished 4_1"}));
    EXPECT_FALSE(launcher_->SkipGameplay) << "the skips are cleared when the clear sub-state ends";
}

TEST_F(LevelSubStatesTest, AnUnplayableGameplayIsCompletedOnce) {
    probe_.sheetValid = false;
    StartLevel();
    ASSERT_EQ(SubState(), "LevelClearState");
    // Starting the level has already filled the records. Emptied here, they count only what the
    // jump below causes.
    events_.clear();
    probe_.calls.clear();
    launcher_->LoadGameplayState();  // as the debug tools' jump does
    EXPECT_EQ(Count("CompleteLevel 4_1"), 1);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "LevelComplete 4_1"), 1);
    ASSERT_GE(events_.size(), 2u);
    EXPECT_EQ(events_[1], "Skipped gameplay");
    // Started and played are separate answers: the jump marks the gameplay as started although
    // StartGameplay never led to a played game.
    EXPECT_TRUE(launcher_->GameplayStarted);
    EXPECT_FALSE(launcher_->GameplayPlayed());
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
    // The flag is down again when Restart returns, so what the probe noted during the call is the
    // proof that it was up.
    EXPECT_TRUE(probe_.restartingSeen);
    EXPECT_FALSE(launcher_->IsRestarting);
}

TEST_F(LevelSubStatesTest, GivingUpRaisesLevelFinishedOnceWithTheLevelsId) {
    StartLevel();
    launcher_->HardFailLevel();
    // Giving up raises the level's closing events before those of the gameplay, the reverse of a
    // played level, and LevelFinished still comes once.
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
    // The first event already carries 4_2, so the row's id is in place before LevelFinished is
    // raised.
    EXPECT_EQ(events_.front(), "LevelFinished 4_2");
    EXPECT_EQ(launcher_->LevelID(), "4_2");
    // The next level is played although SkipGameplay was set for the one before: the skip does not
    // outlast the clear sub-state.
    EXPECT_EQ(SubState(), "LevelGameplayState");
}

}  // namespace
