// One run of a minigame from its set-up to its single end: the popup, its pads and close
// button, the end's reports and the outcome.
#include "core/TimelineEvent.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "mechanics/gameplay/StoryGameplay.h"
#include "minigames/MinigameWorld.h"

namespace minigame_test {
namespace {

// Follows a run from set-up to its one end and checks who hears of it: the popup, the script row,
// the outcome callbacks and the level around it. The tests in the first part work without a level
// and advance time with Tick or OnUpdate; those on NestedRunTest start a level, whose frames tick
// the run and whose core receives the score. Times are the longest a run may take for one, two and
// three stars, so 30, 20, 10 starts at three stars and falls to two after ten seconds. `told` and
// `outcomes` keep their order, so comparing them whole shows both sequence and repetition.
class MinigameRunTest : public MinigameWorld {};

TEST_F(MinigameRunTest, ARunOpensThePopupWithTheStoryDimAndItsEndClosesBoth) {
    Times(30, 20, 10, 50);
    Launch();
    EXPECT_TRUE(minigame->IsActive);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(storyDim->ActiveSelf());
    // No time has passed yet, so the run still holds all its stars.
    EXPECT_EQ(minigame->StarsReached(), 3);
    EXPECT_EQ(told, std::vector<std::string>{"started Darts"});

    minigame->OnMinigameFinish(false);
    EXPECT_FALSE(minigame->IsActive);
    EXPECT_FALSE(minigame->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(storyDim->ActiveSelf());
    EXPECT_EQ(told, (std::vector<std::string>{"started Darts", "finished Darts"}));
}

// Launch both starts and ends this run, as there is no popup to show it in. The start still has to
// be told first, or a listener would get an end for a run it never heard of.
TEST_F(MinigameRunTest, WithoutAPopupTheRunTellsItsStartBeforeItsEnd) {
    ui->minigamePopup1024x768.Reset();
    engine::LogCapture capture;
    Times(30, 20, 10, 50);
    Launch();
    EXPECT_TRUE(capture.Contains("Could not find chosen popup for minigame: Darts", engine::LogLevel::Error));
    EXPECT_EQ(told, (std::vector<std::string>{"started Darts", "finished Darts"}));
    EXPECT_TRUE(minigame->finished);
    EXPECT_FALSE(minigame->Interrupted());
    // It was never played: no stars, no score, no success.
    EXPECT_EQ(minigame->StarsReached(), 0);
    EXPECT_EQ(minigame->score, 0);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

// The first end decides. The close that follows would otherwise mark the run as interrupted, and
// the other calls would add more reports and outcomes.
TEST_F(MinigameRunTest, ARunEndsOnceHoweverManyWaysEndIt) {
    Times(30, 20, 10, 50);
    Launch();
    minigame->OnMinigameFinish(false);
    minigame->OnCloseMiniGameByX();
    minigame->OnMinigameFinish(true);
    minigame->OnMinigameSkip();
    EXPECT_EQ(told, (std::vector<std::string>{"started Darts", "finished Darts"}));
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(minigame->Interrupted());
}

TEST_F(MinigameRunTest, PadsReachTheMinigameOncePerPressAndNotAfterItsEnd) {
    Times(30, 20, 10, 50);
    // Setting up again must not connect the pads a second time; if it did, one press would be
    // heard three times.
    for (int run = 0; run < 3; ++run) Launch();  // three set-ups of one run
    Press(popup->upButton);
    Press(popup->PlayButton);
    EXPECT_EQ(minigame->heard, (std::vector<std::string>{"up", "play"}));

    minigame->OnMinigameFinish(false);
    Press(popup->upButton);
    Press(popup->PlayButton);
    EXPECT_EQ(minigame->heard.size(), 2u);

    Launch();
    Press(popup->upButton);
    // One press from the first run and one from this one: the pads are connected again by the new
    // run, and once.
    EXPECT_EQ(minigame->Count("up"), 2);
}

// Stars alone do not make a success. Nothing has been ticked, so three are held, but a run ended
// by the close button still counts as failed.
TEST_F(MinigameRunTest, TheCloseButtonEndsTheRunInterruptedEvenWithThreeStars) {
    Times(30, 20, 10, 50);
    Launch();
    Press(popup->closeButton[0]);
    // The popup's own close first tells the minigame a release of no button.
    EXPECT_EQ(minigame->heard, std::vector<std::string>{"up none"});
    EXPECT_TRUE(minigame->finished);
    EXPECT_TRUE(minigame->Interrupted());
    EXPECT_EQ(minigame->StarsReached(), 3);
    EXPECT_FALSE(minigame->_minigameSuccess);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

// Success is told as soon as the delayed finish starts, while the end itself waits. The delay is 2
// seconds: after 1.9 the run is still open, after 2.1 it has ended. The score is 2 stars x 50 =
// 100.
TEST_F(MinigameRunTest, AWonCoinRunScoresItsStarsAfterTheSuccessDelay) {
    Times(30, 20, 10, 50);
    minigame->SetFinishDelay(2);
    Launch();
    int successes = 0;
    minigame->onSuccess.Add([&successes] { ++successes; });
    Tick(12, 0.1f);  // past the first mark: two stars
    ASSERT_EQ(minigame->StarsReached(), 2);
    minigame->StartRoutine(minigame->OnMinigameFinishWithDelay());
    EXPECT_EQ(successes, 1);
    // The bar is stopped for the wait, so the delay does not run on as playing time.
    EXPECT_TRUE(minigame->sliderStop);
    Tick(1.9f, 0.1f);
    EXPECT_FALSE(minigame->finished);
    Tick(0.2f, 0.1f);
    EXPECT_TRUE(minigame->finished);
    EXPECT_EQ(minigame->score, 100);
    EXPECT_TRUE(minigame->_minigameSuccess);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

// The press alone must not end the run; the release does. No level is started here, so the test
// calls OnUpdate itself after each step of the world.
TEST_F(MinigameRunTest, ACloseOnClickRunEndsInterruptedAtTheFirstRelease) {
    minigame->closeOnClick = true;
    Launch();
    engine::Input& input = engine::Input::Of(*world);
    input.OnMouseButton(0, true);
    world->Step(0.1f);
    minigame->OnUpdate(0.1f);
    EXPECT_FALSE(minigame->finished);
    world->Step(0.1f);
    // Given after the step, so the OnUpdate right below is the first to meet the released button.
    input.OnMouseButton(0, false);
    minigame->OnUpdate(0.1f);
    EXPECT_TRUE(minigame->finished);
    EXPECT_TRUE(minigame->Interrupted());
}

TEST_F(MinigameRunTest, TheRestartPadFillsTheBarAgainAndForgetsASuccess) {
    Times(30, 20, 10, 50);
    Launch();
    int restarts = 0;
    minigame->onRestart.Add([&restarts] { ++restarts; });
    Tick(5, 0.1f);
    // Set by hand, as five seconds of ticks do not win the run; the restart then has something to
    // forget.
    minigame->_minigameSuccess = true;
    Press(popup->RestartButton);
    EXPECT_EQ(restarts, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FALSE(minigame->_minigameSuccess);
}

// A skip ends the script row's event like a normal end, so the script can go on. Unlike the close
// button it does not mark the run as interrupted, though the outcome is a failure in both cases.
TEST_F(MinigameRunTest, ASkippedScriptRunFinishesItsEventNotInterrupted) {
    ScriptRow* row = world->CreateObject("row")->AddComponent<ScriptRow>();
    Launch(row);
    int skips = 0;
    minigame->onSkip.Add([&skips] { ++skips; });
    minigame->OnMinigameSkip();
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(row->Finished);
    EXPECT_TRUE(minigame->finished);
    EXPECT_FALSE(minigame->Interrupted());
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

TEST_F(MinigameRunTest, WithoutARewardTheStarImagesHideAndTheRunNeverSucceeds) {
    Root::MinigameParameters parameters;
    parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
    parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
    // A high score set beforehand, to show that without a reward even this does not count as a
    // success.
    minigame->score = 500;
    minigame->Init(parameters);
    minigame->OnStart();
    EXPECT_FALSE(popup->star1Image->GetGameObject().ActiveSelf());
    EXPECT_FALSE(minigame->basedOnTimeMinigame);
    minigame->OnMinigameFinish(false);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

// The line starts with the kind, then the object's name, which tells apart several minigames of
// one kind.
TEST_F(MinigameRunTest, LogLinesNameTheKindAndTheObject) {
    engine::LogCapture capture;
    minigame->LogWarning("no board");
    EXPECT_TRUE(capture.Contains("TestMinigame:Darts - no board", engine::LogLevel::Warning));
}

// --- In a level ---

class NestedRunTest : public MinigameWorld {
protected:
    // Starting the level makes its core the current gameplay, the state to which each run below
    // has to return.
    void SetUp() override {
        MinigameWorld::SetUp();
        StartLevel();
    }
};

// 720 frames at 60 a second are 12 seconds, past the ten for three stars. The 70 frames after the
// win last about 1.17 seconds, enough for the delay of 1. Then the core is ticked again and has
// gained 2 x 50 = 100.
TEST_F(NestedRunTest, ALaunchedRunTakesTheTickAndItsWinAddsItsScoreToTheLevel) {
    Times(30, 20, 10, 50);
    minigame->SetFinishDelay(1);
    Launch();
    ASSERT_EQ(levelManager->CurrGameplay(), minigame);
    Frames(60 * 12);  // the level ticks the run: two stars left
    EXPECT_EQ(minigame->StarsReached(), 2);
    minigame->StartRoutine(minigame->OnMinigameFinishWithDelay());
    Frames(70);
    EXPECT_EQ(levelManager->CurrGameplay(), core);
    EXPECT_EQ(core->score, 100);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

// The run is closed with its stars still held, which would be worth 150 if it counted as won; the
// level's score stays 0.
TEST_F(NestedRunTest, AnInterruptedRunGivesTheTickBackWithoutItsReward) {
    Times(30, 20, 10, 50);
    Launch();
    Press(popup->closeButton[0]);
    EXPECT_EQ(levelManager->CurrGameplay(), core);
    EXPECT_EQ(core->score, 0);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

// The run is over before Launch returns, so the level must not hand it the tick afterwards, or a
// finished run would hold the level up. nestedGameplay still points to it, so that pointer does
// not tell whether a run is going on.
TEST_F(NestedRunTest, ARunThatEndsInItsStartLeavesTheTickWithTheLevel) {
    ui->minigamePopup1024x768.Reset();
    Times(30, 20, 10, 50);
    Launch();
    EXPECT_TRUE(minigame->finished);
    EXPECT_EQ(levelManager->CurrGameplay(), core);
    EXPECT_EQ(core->nestedGameplay.Get(), minigame);
    EXPECT_EQ(core->score, 0);
}

TEST_F(NestedRunTest, APremiumCurrencyWinGrantsItsScoreWithTheStarsKept) {
    auto* premium = world->CreateObject("Gems")->AddComponent<Root::ROOT_PremiumCurrencyReward>();
    // The reward's values are written directly, without Init and the balance, and ConnectMinigame
    // passes them on.
    premium->minigameStar1Threshold = 30;
    premium->minigameStar2Threshold = 20;
    premium->minigameStar3Threshold = 10;
    premium->scorePerStar = 5;
    premium->ConnectMinigame(*minigame);
    Root::MinigameParameters parameters;
    parameters.minigameReward = premium;
    // There is no OnStart call here: in a level, Init followed by the level's frames is enough for
    // the run to start and lose time.
    minigame->Init(parameters);
    Frames(60 * 12);
    // The false does not stand for a loss: the same call ends a run that has earned its premium
    // reward.
    minigame->OnMinigameFinish(false);
    // 2 stars x 5 = 10, noted as earned x 10 + stars.
    EXPECT_EQ(core->premium, std::vector<int>{102});
    EXPECT_EQ(core->score, 0);
}

// Both the level and the script row could start and tick this run. The level does it, and the
// row's calls must add nothing: one start is told, and five frames with an UpdateMinigame each
// give 5 ticks, not 10.
TEST_F(NestedRunTest, APopupRowInALevelIsStartedAndTickedOnce) {
    Root::StoryGameplay story;
    ScriptRow* row = world->CreateObject("row")->AddComponent<ScriptRow>();
    Root::IStoryGameplay::MinigameStart start;
    start.te = row;
    start.closable = true;
    story.InitMinigame(*minigame, start);
    story.StartMinigame(*minigame);
    EXPECT_EQ(told, std::vector<std::string>{"started Darts"});
    const int before = minigame->ticks;
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        story.UpdateMinigame(*minigame, 1.0f / 60);
    }
    EXPECT_EQ(minigame->ticks - before, 5);
    // Closing has to release both sides: the row's event is finished and the level's core gets the
    // tick back.
    minigame->OnCloseMiniGameByX();
    EXPECT_TRUE(row->Finished);
    EXPECT_EQ(levelManager->CurrGameplay(), core);
}

// The counterpart with no level to do the ticking: here StartMinigame starts the run and each
// UpdateMinigame is one tick, so two calls give 2.
TEST(PopupRowOutsideALevel, TheScriptStartsAndTicksItsMinigame) {
    engine::World world;
    auto* minigame = world.CreateObject("Quiz")->AddComponent<TestMinigame>();
    // This bare world has no popup to offer, and a run that looks for one and finds none ends in
    // its start.
    minigame->minigameWithoutPopup = true;
    Root::StoryGameplay story;
    story.InitMinigame(*minigame, {});
    story.StartMinigame(*minigame);
    EXPECT_TRUE(minigame->IsActive);
    story.UpdateMinigame(*minigame, 0.1f);
    story.UpdateMinigame(*minigame, 0.1f);
    EXPECT_EQ(minigame->ticks, 2);
}

}  // namespace
}  // namespace minigame_test
