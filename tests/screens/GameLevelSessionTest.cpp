// The real game: a level chosen on the map reaches the launcher and the mechanic's level
// manager as the session chosen, and its end is recorded by the profile once.
#include <gtest/gtest.h>

#include <string>

#include "GameRoad.h"
#include "boot/ROOT_LevelLauncher.h"
#include "core/Reach.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "progress/ROOT_LevelData.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_NavbarPopup.h"

namespace {

using GameLevelSession = game_road::GameRoad;

// Plays 4_2 from its briefing and compares the whole session at both ends, in the launcher and in
// the level manager, while the level is still running. Only then is the level completed and its
// record read.
TEST_F(GameLevelSession, ALevelChosenOnTheMapPlaysWithItsSessionAndIsRecordedOnce) {
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(ThroughTheFirstLevel());
    auto* bar = dynamic_cast<Root::ROOT_NavbarPopup*>(Ui().navbarPopup.Get());
    ASSERT_TRUE(bar && bar->IsOpen());
    ASSERT_NE(bar->FindLevelButton("4_2"), nullptr);
    Root::Popup* briefing = Ui().briefingPopup.Get();
    ASSERT_TRUE(Click(&bar->FindLevelButton("4_2")->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    ASSERT_TRUE(Click("BriefingPlayButton"));
    // playing_ still holds "4_1" from the first level, so this waits for a real change and needs
    // no clearing first.
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_2"; }));

    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    ASSERT_NE(profile, nullptr);
    // The briefing plays the level at its difficulty, intro and gameplay unskipped.
    const Root::LevelSession chosen{.contentId = "4_2",
                                    .levelId = "4_2",
                                    .difficulty = profile->CurrentDifficulty(),
                                    .skips = {},
                                    .mechanic = "E"};
    Root::ROOT_LevelLauncher* launcher = Root::Reach<Root::ROOT_LevelLauncher>();
    ASSERT_NE(launcher, nullptr);
    // Compares the session as a whole, so a wrong difficulty, mechanic or skip fails it just as a
    // wrong level id does.
    EXPECT_EQ(launcher->Session(), chosen);
    // The cast gives null if there is no level manager or it is of another type, and the assertion
    // stops the test before its session is read.
    auto* levelManager = dynamic_cast<Mechanics::BaseLevelManager*>(Root::ROOT_LevelLauncher::LevelManager());
    ASSERT_NE(levelManager, nullptr);
    EXPECT_EQ(levelManager->Session(), chosen);

    // The first level has already been counted, so the check is on the difference: 1 before the
    // click, 2 once the summary is open.
    const int completes = levelCompletes_;
    ASSERT_TRUE(Click("completeButton"));
    Root::Popup* summary = Ui().summaryPopup.Get();
    ASSERT_TRUE(StepUntil([&] { return summary->IsOpen(); }));
    EXPECT_EQ(levelCompletes_, completes + 1);
    const Root::ROOT_LevelData* record = profile->GetLevelData("4_2");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->completed);
    // A win by the complete button is recorded with a score of 100.
    EXPECT_EQ(record->bestScore, 100);
}

}  // namespace
