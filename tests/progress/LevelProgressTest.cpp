/*
 * Checks how the result of a play changes progress: which levels become completed and open, which
 * one is current, what is announced and what is saved. LevelProgressTest starts a profile on four
 * kitchen levels, plays through Finish and collects the LevelComplete events. Finish puts the star
 * on the level's record before it hands over the result, because success is judged by that record.
 * LevelTypesTest has no set-up of its own, so its tests install their levels first and start the
 * profile afterwards; that lets them mix mechanics, locations and episodes.
 */
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "ProgressFixture.h"
#include "progress/SlotJsonConverter.h"

namespace {

using progress_test::ProgressFixture;
using Root::ROOT_PlayerProfile;
using Root::ROOT_StoryLevelList;

// One LevelComplete event. The members are copies, so an entry stays valid after the event has
// returned.
struct Completion {
    std::string level;
    bool firstComplete;
    std::vector<bool> coins;
};

class LevelProgressTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(4);
        hub->LevelComplete.Add([this](const std::string& id, bool first, const std::vector<bool>& coins) {
            completions.push_back({id, first, coins});
        });
        profile = StartProfile();
        profile->UnlockLevel("1_1");
    }
    // What the mechanic writes before the level is recorded: star 1 at this difficulty, or not;
    // then the result it hands over, with the score and coins of the play.
    void Finish(const std::string& id, bool firstStar, bool force = false) {
        // A star is only added here and never taken away: with firstStar false, a level that
        // earned its star in an earlier call still has it.
        if (firstStar) profile->GetLevelData(id)->stars[0] = 1;
        // score and coins are fixture members and keep their values from one call to the next, so
        // a test sets them before it calls Finish.
        profile->RecordLevelResult(id, {.score = score, .coins = coins, .forceComplete = force});
    }
    // id must have a record. The reference is to the live record, so later changes show through
    // it.
    const Root::ROOT_LevelData& Record(const std::string& id) { return *profile->GetLevelData(id); }
    // Reads the stored text of slot 0 instead of the profile in memory, so it proves that the
    // result was written. id must be a level of that slot.
    bool SavedAsCompleted(const std::string& id) {
        auto slot = Root::SlotJsonConverter::Deserialize(Store().GetString("PlayerProfile0"));
        return slot && slot->levelsDatas.find(id)->second->RootData().completed;
    }

    std::shared_ptr<ROOT_PlayerProfile> profile;
    std::vector<Completion> completions;
    int score = 0;
    std::array<bool, 5> coins{};
};

// The name handed in is that of the current level, which changes to 1_2 during the call. If the
// argument changed with it, the rest of the recording would land on 1_2; the event must still name
// 1_1, and 1_2 must stay uncompleted.
TEST_F(LevelProgressTest, TheCurrentLevelCanBeRecordedByTheNameCurrentLevelReturns) {
    ASSERT_EQ(profile->CurrentLevel(), "1_1");
    profile->GetLevelData("1_1")->stars[0] = 1;
    profile->RecordLevelResult(profile->CurrentLevel(), {});  // moves the current level on
    EXPECT_TRUE(Record("1_1").completed);
    EXPECT_EQ(profile->CurrentLevel(), "1_2");
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].level, "1_1");
    EXPECT_FALSE(Record("1_2").completed);
}

TEST_F(LevelProgressTest, TheFirstStarCompletesTheLevelAndOpensTheNext) {
    score = 500;
    Finish("1_1", true);
    EXPECT_TRUE(Record("1_1").completed);
    EXPECT_EQ(Record("1_1").bestScore, 500);
    EXPECT_TRUE(profile->IsLevelUnlocked("1_2"));
    EXPECT_EQ(profile->CurrentLevel(), "1_2");
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].level, "1_1");
    EXPECT_TRUE(completions[0].firstComplete);
    // A play without coins still reports all five places, each false.
    EXPECT_EQ(completions[0].coins, std::vector<bool>(5, false));
    EXPECT_TRUE(SavedAsCompleted("1_1"));

    // A replay of a completed level can raise the best score, here from 500 to 800, but it is no
    // first completion and opens nothing further. The later 100 leaves the 800 in place.
    score = 800;
    Finish("1_1", true);
    EXPECT_EQ(Record("1_1").bestScore, 800);
    EXPECT_FALSE(completions.back().firstComplete);
    EXPECT_FALSE(profile->IsLevelUnlocked("1_3"));
    EXPECT_EQ(profile->CurrentLevel(), "1_2");

    score = 100;
    Finish("1_1", true);
    EXPECT_EQ(Record("1_1").bestScore, 800);
}

// LevelComplete is raised for a failed play too, so a listener cannot take the event alone as
// success.
TEST_F(LevelProgressTest, AFailedLevelIsRecordedAndSavedButOpensNothing) {
    Finish("1_1", false);
    EXPECT_FALSE(Record("1_1").completed);
    EXPECT_FALSE(profile->IsLevelUnlocked("1_2"));
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].firstComplete);
    // Looks for an open level anywhere in the stored text, which shows that the failed play was
    // saved as well.
    EXPECT_NE(Store().GetString("PlayerProfile0").find(R"("unlocked":true)"), std::string::npos);
}

TEST_F(LevelProgressTest, ForcingACompletedLevelAnnouncesAFirstCompletionAgain) {
    Finish("1_1", true);
    // 1_1 is already completed, so a plain replay would report false here; forcing makes it count
    // as a first completion again.
    Finish("1_1", false, true);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_TRUE(completions[1].firstComplete);
    // Forcing also replaces the star: none was set for 1_2, and it is completed all the same.
    Finish("1_2", false, true);
    EXPECT_TRUE(Record("1_2").completed);
}

TEST_F(LevelProgressTest, AnUnknownLevelRecordsNothing) {
    // Even forcing does not get an unknown level recorded or announced.
    profile->RecordLevelResult("9_9", {.forceComplete = true});
    EXPECT_TRUE(completions.empty());
}

TEST_F(LevelProgressTest, CompletingTheLevelWithTheLastHintsTurnsHintsOffOnce) {
    // Set after the profile has started, so the configuration is read when the result is recorded.
    config->_disableHintsAfterCertainLevel = true;
    config->_lastLevelWithHints = "1_1";
    Finish("1_1", true);
    EXPECT_FALSE(profile->GetCurrentShowHints());
    // Hints are switched on again by hand. The replay must leave them on, because only the first
    // completion turns them off.
    profile->SetCurrentShowHints(true);
    Finish("1_1", true);
    EXPECT_TRUE(profile->GetCurrentShowHints());
}

TEST_F(LevelProgressTest, LevelOrderFollowsTheSheetRows) {
    struct Case {
        std::string id;
        int offset;
        std::string expected;
    };
    const Case cases[] = {{"1_1", 1, "1_2"}, {"1_4", 1, ""},   {"1_1", -1, ""},
                          {"9_9", 1, "1_1"}, {"9_9", -1, ""},  {"1_2", 2, "1_4"}};
    // An unknown id acts like a position just before the first row: one step forward gives 1_1 and
    // one step back gives nothing.
    for (const Case& c : cases) EXPECT_EQ(profile->GetOffsetLevel(c.id, c.offset), c.expected) << c.id << c.offset;
    // Known levels count from 1 in row order. An unknown id gives 1, an empty one 0 and no value
    // -1, so a result of 1 does not prove that the level exists.
    EXPECT_EQ(profile->GetLevelNumber(std::string("1_3")), 3);
    EXPECT_EQ(profile->GetLevelNumber(std::string("9_9")), 1);
    EXPECT_EQ(profile->GetLevelNumber(std::string("")), 0);
    EXPECT_EQ(profile->GetLevelNumber(std::nullopt), -1);
    EXPECT_EQ(profile->GetLevelByNumber(2), std::optional<std::string>("1_2"));
    // Only four levels are installed, so number 5 has none.
    EXPECT_EQ(profile->GetLevelByNumber(5), std::nullopt);
    EXPECT_EQ(profile->GetLevelVisibleNumber("1_4"), "4");
    EXPECT_EQ(profile->GetLevelVisibleNumber("9_9"), "");
    EXPECT_TRUE(profile->IsLevelBeforeLevel("1_2", "1_3"));
    EXPECT_FALSE(profile->IsLevelBeforeLevel("1_3", "1_2"));
}

TEST_F(LevelProgressTest, UnlockingFromOutsideSkipsTheAnimationAndUnknownLevelsStayLocked) {
    // The unknown 9_9 is skipped without stopping the others. It gets no record, and the questions
    // about it answer false.
    profile->UnlockLevelsFromList({"1_3", "9_9"});
    EXPECT_TRUE(Record("1_3").unlocked);
    EXPECT_TRUE(Record("1_3").unlockAnimationPlayed);
    EXPECT_FALSE(profile->IsLevelUnlocked("9_9"));
    EXPECT_FALSE(profile->IsLevelCompleted("9_9"));
    EXPECT_EQ(profile->GetLevelData("9_9"), nullptr);
}

TEST_F(LevelProgressTest, TheLastPlayedLevelMovesTheCurrentLevelOnlyForward) {
    profile->CurrentLevel("1_2");
    // Playing an earlier level is remembered as the last played but does not pull the current
    // level back from 1_2. 1_4 lies ahead, so it becomes current and is opened, although 1_3 was
    // never completed.
    profile->LastPlayedLevel("1_1");
    EXPECT_EQ(profile->CurrentLevel(), "1_2");
    EXPECT_EQ(profile->LastPlayedLevel(), std::optional<std::string>("1_1"));
    profile->LastPlayedLevel("1_4");
    EXPECT_EQ(profile->CurrentLevel(), "1_4");
    EXPECT_TRUE(profile->IsLevelUnlocked("1_4"));
}

class LevelTypesTest : public ProgressFixture {};

TEST_F(LevelTypesTest, LevelNumbersCanCountOnlyLevelsOfTheSameMechanic) {
    // Rows alternate between time management and merge; row 7 is time management.
    std::vector<ROOT_StoryLevelList::Level> levels;
    for (int i = 1; i <= 8; ++i)
        levels.push_back({std::to_string(i) + "_1", std::to_string(i), "e", i % 2 ? "tm_place" : "merge_place"});
    UseLevels(levels, {{"tm_place", "TM", "doc"}, {"merge_place", "MRG", "doc"}});
    auto profile = StartProfile();
    EXPECT_EQ(profile->GetLevelNumber(std::string("7_1")), 7);
    // The time management rows up to here are 1, 3, 5 and 7, so 7_1 is the fourth of its kind. 8_1
    // is likewise the fourth merge level, after 2, 4 and 6.
    EXPECT_EQ(profile->GetLevelNumber(std::string("7_1"), true), 4);
    EXPECT_EQ(profile->GetLevelNumber(std::string("8_1"), true), 4);
    EXPECT_EQ(ROOT_PlayerProfile::GetLevelType("2_1", true), "MRG");
    EXPECT_EQ(ROOT_PlayerProfile::GetLevelType("", true), "");
}

TEST_F(LevelTypesTest, TheConfiguredLastLevelCapsTheContent) {
    std::vector<ROOT_StoryLevelList::Level> levels;
    for (int i = 1; i <= 12; ++i) levels.push_back({"1_" + std::to_string(i), std::to_string(i), "e", "1_kitchen"});
    // Index 10 puts this row right after 1_10 and before 1_11. It has no number and belongs to a
    // location with another mechanic.
    levels.insert(levels.begin() + 10, {"1_10ml", "", "e", "1_attic"});
    UseLevels(levels, {{"1_kitchen", "TM", "doc"}, {"1_attic", "ML", ""}});
    config->lastLevel = "1_10";
    auto profile = StartProfile();

    // 1_10ml comes after the last level in the list and is still available, while 1_11 is not, so
    // the cap is not a plain comparison of row positions. With a cap set, an unknown level is not
    // available either.
    EXPECT_TRUE(profile->IsLevelAvailableInGame("1_10"));
    EXPECT_TRUE(profile->IsLevelAvailableInGame("1_10ml"));
    EXPECT_FALSE(profile->IsLevelAvailableInGame("1_11"));
    EXPECT_FALSE(profile->IsLevelAvailableInGame("9_9"));
    EXPECT_EQ(ROOT_PlayerProfile::GetLevelType("1_10ml", true), "ML");

    // Both levels beyond the cap end up shut, so if 1_11 were open below, only recording 1_10
    // could have opened it.
    profile->UnlockLevel("1_11");
    profile->GetLevelData("1_11")->unlocked = false;
    profile->UnlockLevel("1_12");
    profile->GetLevelData("1_12")->unlocked = false;
    profile->UnlockLevel("1_10");
    // A star value of 0 already counts as earned, so 1_10 is completed by the next call. The cap
    // then keeps 1_11 from opening.
    profile->GetLevelData("1_10")->stars[0] = 0;
    profile->RecordLevelResult("1_10", {});
    EXPECT_TRUE(profile->IsLevelCompleted("1_10"));
    EXPECT_FALSE(profile->IsLevelUnlocked("1_11"));

    // A name made only of spaces means no cap, and then even an unknown level counts as available.
    config->lastLevel = "  ";
    EXPECT_TRUE(profile->IsLevelAvailableInGame("9_9"));
}

TEST_F(LevelTypesTest, MovingToAnotherLocationIsRecorded) {
    UseLevels({{"1_1", "1", "ep1", "1_kitchen"}, {"2_1", "2", "ep2", "2_mine"}},
              {{"1_kitchen", "TM", "doc"}, {"2_mine", "MRG", "doc"}});
    std::vector<std::string> episodes;
    hub->EpisodeChanged.Add([&](const std::string& e) { episodes.push_back(e); });
    auto profile = StartProfile();
    profile->UnlockLevel("1_1");
    profile->GetLevelData("1_1")->stars[0] = 2;
    // The next level lies in another location and another episode, so this one result moves the
    // current level, opens 2_1, announces ep2 and records the transition.
    profile->RecordLevelResult("1_1", {});
    std::string from, to;
    // The transition is given as the two level ids, not as location names.
    profile->GetLocationTransition(from, to);
    EXPECT_EQ(from, "1_1");
    EXPECT_EQ(to, "2_1");
    EXPECT_EQ(profile->CurrentLevel(), "2_1");
    EXPECT_TRUE(profile->IsLevelUnlocked("2_1"));
    EXPECT_EQ(episodes, std::vector<std::string>{"ep2"});
    profile->ResetLocationTransition();
    // from and to still hold the old ids, so the call has to overwrite them with empty strings;
    // their joined text is empty only if both are.
    profile->GetLocationTransition(from, to);
    EXPECT_EQ(from + to, "");
}

}  // namespace

namespace {

TEST_F(LevelTypesTest, TheFirstEpisodeIsCurrentUntilAnotherIsSet) {
    UseLevels({{"1_1", "1", "ep_1", "1_kitchen"}, {"2_1", "2", "ep_2", "1_kitchen"}}, {{"1_kitchen", "TM", "doc"}});
    std::vector<std::string> changes;
    hub->EpisodeChanged.Add([&](const std::string& e) { changes.push_back(e); });
    auto profile = StartProfile();
    EXPECT_EQ(profile->CurrentEpisode(), "ep_1");
    profile->CurrentEpisode("");
    EXPECT_EQ(profile->CurrentEpisode(), "ep_1");
    EXPECT_TRUE(changes.empty());
    profile->CurrentEpisode("ep_2");
    EXPECT_EQ(profile->CurrentEpisode(), "ep_2");
    EXPECT_EQ(changes, std::vector<std::string>{"ep_2"});
    EXPECT_EQ(profile->GetEpisodeLevels("ep_9"), std::vector<std::string>{});
    // The test opened no level of ep_2, so its first level stands for it.
    EXPECT_EQ(profile->GetLastLevelUnlockedOnEpisode("ep_2"), "2_1");
}

TEST_F(LevelTypesTest, ALevelSheetOfAMechanicWithoutMainManagerIsReported) {
    UseKitchenLevels(1);
    auto profile = StartProfile();
    // The lookup answers null and logs an error that names the level and its location.
    EXPECT_EQ(profile->GetSheetLevelData("1_1"), nullptr);
    EXPECT_TRUE(log.Contains("There is no 1_1 in 1_kitchen sheet. Sheet is not loaded or is invalid.",
                             engine::LogLevel::Error));
}

}  // namespace

namespace {

TEST_F(LevelProgressTest, TheCompletionCarriesTheResultsCoins) {
    // The mixed pattern shows that each coin is passed on separately, not as one flag for all
    // five.
    coins = {true, false, true, false, true};
    Finish("1_1", true);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].coins, (std::vector<bool>{true, false, true, false, true}));
}

}  // namespace
