// What initialising a time-management level writes into the player's profile.
#include <gtest/gtest.h>

#include "content/StoryLevelSheetData.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_LevelData.h"
#include "support/FakeLevelLauncher.h"

namespace {

// Sets a level manager up for level "1_3" and leaves Init to the tests, so that they can look at
// the profile before and after it.
class TmLevelManagerProfileTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(3);
        profile = StartProfile();
        launcher = world->CreateObject("LevelLauncher")->AddComponent<testsupport::FakeLevelLauncher>();
        // The level is put on the launcher before its session is handed to the manager below.
        launcher->levelID = "1_3";
        levelManager = world->CreateObject("Mechanic_TM")->AddComponent<TimeManagement::TM_LevelManager>();
        world->Step(1.0f / 60.0f);
        levelManager->UpdateData(launcher->Session());
        row.level = "1_3";
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    // Plain pointers: the components live on objects of the fixture's world.
    testsupport::FakeLevelLauncher* launcher = nullptr;
    TimeManagement::TM_LevelManager* levelManager = nullptr;
    Root::StoryLevelSheetData row;
};

TEST_F(TmLevelManagerProfileTest, APlayedLevelIsUnlockedAndBecomesTheLastPlayed) {
    // The record is fetched before Init and read again after it, so Init must change this same
    // object and not replace it.
    Root::ROOT_LevelData* record = profile->GetLevelData("1_3");
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->unlocked);
    levelManager->Init(row);
    EXPECT_TRUE(record->unlocked);
    EXPECT_TRUE(record->unlockAnimationPlayed);
    EXPECT_EQ(profile->LastPlayedLevel(), std::optional<std::string>("1_3"));
    EXPECT_EQ(profile->CurrentEpisode(), "episode_1");
}

// A cutscene replayed on its own leaves the profile as it was.
TEST_F(TmLevelManagerProfileTest, AStandaloneCutsceneLeavesTheProfileAlone) {
    // The flag is set after SetUp handed the session over, so Init has to go by its value at the
    // time it runs.
    launcher->standalone = true;
    // The value is compared with what it was before, whatever that is, so the test does not depend
    // on the starting profile.
    const std::optional<std::string> lastPlayed = profile->LastPlayedLevel();
    levelManager->Init(row);
    Root::ROOT_LevelData* record = profile->GetLevelData("1_3");
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->unlocked);
    EXPECT_FALSE(record->unlockAnimationPlayed);
    EXPECT_EQ(profile->LastPlayedLevel(), lastPlayed);
}

}  // namespace
