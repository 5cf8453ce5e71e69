// A work station whose worker action runs a minigame: the level pauses, the minigame nests
// into it, and its end runs exactly one of the worker's callbacks.
#include "mechanics/time_management/model/MinigameLauncher.h"

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "minigames/MinigameWorld.h"
#include "support/RosterCheck.h"

namespace minigame_test {
namespace {

using TimeManagement::MinigameLauncher;

// Puts a launcher into a started level and counts its two callbacks, so each case can tell which
// one ran and how often. The station, minigame and reward are live and wired before each test;
// cases then break or change single settings.
class LauncherTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        StartLevel();
        station = world->CreateObject("Station")->AddComponent<MinigameLauncher>();
        station->singleMinigame.Reset(minigame);
        station->reward.Reset(reward);
        // The thresholds are seconds played, so fewer seconds mean more stars. A run ended at 12 s
        // is past the 10 of the third star but within the 20 of the second: two stars, worth 2 *
        // 50 = 100 points.
        reward->minigameStar1Threshold = 30;
        reward->minigameStar2Threshold = 20;
        reward->minigameStar3Threshold = 10;
        reward->scorePerStar = 50;
    }
    bool Act() {
        return station->TryActionStart(nullptr, [this] { ++successes; }, [this] { ++failures; });
    }
    MinigameLauncher* station = nullptr;
    int successes = 0, failures = 0;
};

TEST_F(LauncherTest, AMisconfiguredLauncherRefusesTheActionAndStartsNothing) {
    enum class Lack { Minigame, Reward, UsableEntry };
    for (Lack lack : {Lack::Minigame, Lack::Reward, Lack::UsableEntry}) {
        station->singleMinigame.Reset(lack == Lack::Minigame ? nullptr : minigame);
        station->reward.Reset(lack == Lack::Reward ? nullptr : reward);
        // The single minigame stays set in this case while the list holds only an empty entry, so
        // the refusal also shows that list mode does not fall back on the single one.
        station->useMultipleMinigames = lack == Lack::UsableEntry;
        station->minigames = {engine::Weak<Root::ROOT_Minigame>()};
        EXPECT_FALSE(Act()) << static_cast<int>(lack);
        EXPECT_FALSE(core->IsPaused());
        EXPECT_EQ(levelManager->CurrGameplay(), core);
        EXPECT_TRUE(told.empty());
    }
    // Gives a wrongly started run time to report late; a callback arriving in these frames would
    // break the zero sum.
    Frames(10);
    EXPECT_EQ(successes + failures, 0);
}

TEST_F(LauncherTest, AWonRunPausesTheLevelMeanwhileAndRunsOnlyTheSuccessCallback) {
    // Deliberately different from the station's delay of 1, so the later check can tell which of
    // the two is in force.
    minigame->finishDelay = 3;
    station->onSuccessDelay = 1;
    ASSERT_TRUE(Act());
    EXPECT_TRUE(core->IsPaused());
    EXPECT_EQ(levelManager->CurrGameplay(), minigame);
    EXPECT_FLOAT_EQ(minigame->finishDelay, 1);
    EXPECT_EQ(minigame->Star1Treshold(), 30);
    EXPECT_EQ(minigame->Star3Treshold(), 10);

    Frames(60 * 12);  // two stars left
    minigame->StartRoutine(minigame->OnMinigameFinishWithDelay());
    // Ten frames more than the one second delay needs at 60 frames a second.
    Frames(70);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(core->IsPaused());
    EXPECT_EQ(levelManager->CurrGameplay(), core);
    EXPECT_EQ(core->score, 100);

    // The station's delay replaces the minigame's own at every start.
    minigame->finishDelay = 5;
    ASSERT_TRUE(Act());
    EXPECT_FLOAT_EQ(minigame->finishDelay, 1);
}

TEST_F(LauncherTest, AClosedRunRunsOnlyTheFailureCallbackAndResumesTheLevel) {
    ASSERT_TRUE(Act());
    // Closing counts as a failure: no stars are scored, and the level resumes within a few frames.
    Press(popup->closeButton[0]);
    Frames(5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(core->IsPaused());
    EXPECT_EQ(core->score, 0);
}

TEST_F(LauncherTest, ARandomLauncherDrawsAmongItsDistinctLiveEntries) {
    station->useMultipleMinigames = true;
    // With the single reference cleared, a started minigame can only have come from the list.
    station->singleMinigame.Reset();
    station->minigames = {engine::Weak<Root::ROOT_Minigame>(minigame), engine::Weak<Root::ROOT_Minigame>(minigame),
                          engine::Weak<Root::ROOT_Minigame>()};
    // Every draw must start the one live minigame: neither its duplicate nor the empty entry may
    // turn a draw into a refusal. Each run is ended inside the loop so that the next draw starts
    // from the level again.
    for (int draw = 0; draw < 5; ++draw) {
        ASSERT_TRUE(Act()) << draw;
        EXPECT_EQ(levelManager->CurrGameplay(), minigame) << draw;
        minigame->OnMinigameFinish(true);
        EXPECT_EQ(levelManager->CurrGameplay(), core) << draw;
    }
    EXPECT_EQ(failures, 5);
}

// The autoplay reads the launchers every frame from the list they join and leave; it must
// hold what a search of the world would find, in the same order.
TEST_F(LauncherTest, TheFindableLaunchersAreWhatASearchFindsAfterEachChange) {
    engine::GameObject* hall = world->CreateObject("Hall");
    MinigameLauncher* second = world->CreateObject("Second", hall)->AddComponent<MinigameLauncher>();
    MinigameLauncher* third = world->CreateObject("Third")->AddComponent<MinigameLauncher>();
    // The steps build on one another. With the station disabled and the hall off only the third
    // launcher is left, giving 1; undoing both brings back 3. Moving the third under the active
    // hall keeps the count but can change the search order.
    testsupport::ExpectRosterFollowsSearch<MinigameLauncher>(*world, {
        {"as made", [] {}, 3},
        {"the station disabled", [&] { station->SetEnabled(false); }, 2},
        {"the hall switched off", [&] { hall->SetActive(false); }, 1},
        {"the station enabled again", [&] { station->SetEnabled(true); }, 2},
        {"the hall switched on again", [&] { hall->SetActive(true); }, 3},
        {"the third moved under the hall", [&] { third->GetGameObject().SetParent(hall, false); }, 3},
        {"the second destroyed", [&] { world->Destroy(second); Frames(1); }, 2},
    });
}

}  // namespace
}  // namespace minigame_test
