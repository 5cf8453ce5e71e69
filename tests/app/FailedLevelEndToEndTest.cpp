// A new player fails level 4_2 and answers the failed-level question, or leaves the level with
// the back key; what the hub logged and what the profile stored are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::LogLine;

// The hub's lines of a level's road, as "event id" (an empty id stays empty), and the
// failed-level question's showing, from the first start of 4_2 on.
std::vector<std::string> LevelRoad(const std::vector<LogLine>& lines) {
    static const std::vector<std::string> kEvents = {"Level started", "GameplayStarted", "GameplayFinished", "Level complete.",
                                                     "Level Ended",   "Level failed",    "Level Finished"};
    std::vector<std::string> road;
    for (const LogLine& cells : lines) {
        if (cells.size() < 4) continue;
        const std::string& event = cells[2];
        if (event == "Popup show." && cells.size() > 4 && cells[4] == "LevelFailedPopup") road.push_back("question");
        else if (std::find(kEvents.begin(), kEvents.end(), event) != kEvents.end())
            road.push_back(event + " " + (cells.size() > 4 ? cells[4] : ""));
    }
    const auto start = std::find(road.begin(), road.end(), "Level started 4_2");
    return {start, road.end()};
}

// The saved core record of a level ({"_levelData": {"Item1": record}}); null when there is none.
nlohmann::json SavedLevel(const nlohmann::json& slot, const std::string& levelId) {
    const nlohmann::json* record = &slot;
    for (const std::string& member : {std::string("levelsDatas"), levelId, std::string("_levelData"), std::string("Item1")}) {
        if (!record->is_object() || !record->contains(member)) return nullptr;
        record = &(*record)[member];
    }
    return *record;
}

int StoredPremium(const nlohmann::json& slot) {
    const nlohmann::json* value = &slot;
    for (const char* member : {"resources", "_resources", "premium_currency", "value"}) {
        if (!value->is_object() || !value->contains(member)) return -1;
        value = &(*value)[member];
    }
    return value->get<int>();
}

// 4_2 straight from the command line, past its intro: a level named so asks no fresh-save
// question. (4_1's first play is its tutorial, which lets only the complete button be pressed.)
constexpr const char* kLevel4_2 = "--level 4_2";
std::string ToLevel4_2() { return "click SkipButton\n"; }

// 4_2 as a story level: the fresh save's questions, Play, the game intro, 4_1 won by its
// tutorial's button, the map, 4_2's briefing and intro.
std::string ToStoryLevel4_2() {
    return std::string(testsupport::kFreshSavePreamble) + "click PlayButton\n" + testsupport::kFreshSavePreamble +
           "click completeButton\nclick SummaryContinueButton\nclick LevelButton_4_2\nclick BriefingPlayButton\n"
           "click SkipButton\n";
}

// The template's soft fail ends the play short of its first star; retry plays 4_2 again, and
// the second failure is given up: back on the map with nothing won there.
TEST(FailedLevelEndToEnd, RetryPlaysTheLevelAgainAndGivingUpLeavesItUnwonForTheMap) {
    testsupport::TempFolder folder("failed-level");
    // After the retry the failed play's HUD is still drawn for a frame or two while the
    // replay starts loading: the wait lets the new play put up its own.
    const testsupport::Played played = testsupport::PlayInto(
        folder.Path(), "--frames 9000",
        ToStoryLevel4_2() + "click softFailButton\nclick RetryButton\nwait 5\nclick-if SkipButton 5\nclick softFailButton\nclick GiveUpButton\nwait 3\n");
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<std::string> failedPlay = {"Level started 4_2", "GameplayStarted 4_2", "GameplayFinished 4_2",
                                                 "Level complete. 4_2", "question"};
    std::vector<std::string> expected = failedPlay;
    // Retry: the level ends and is left while the replay clears the app; nothing is failed.
    for (const char* line : {"Level Ended 4_2", "Level Finished 4_2"}) expected.push_back(line);
    expected.insert(expected.end(), failedPlay.begin(), failedPlay.end());
    // Give up: failed, left while the map is set, then once more as a story level.
    for (const char* line : {"Level Ended 4_2", "Level failed 4_2", "Level Finished 4_2", "Level Finished "})
        expected.push_back(line);
    EXPECT_EQ(LevelRoad(played.lines), expected);

    const size_t gaveUp = testsupport::FindLine(played.lines, {"Button clicked", "GiveUpButton"});
    ASSERT_LT(gaveUp, played.lines.size());
    EXPECT_LT(testsupport::FindLine(played.lines, {"Menu shown", "MapMenu"}, gaveUp), played.lines.size())
        << "the map after the give-up";
    // A failed play reports no first completion and no star's coin.
    int failedPlays = 0;
    for (const LogLine& cells : played.lines)
        if (cells.size() > 6 && cells[2] == "Level complete." && cells[4] == "4_2") {
            ++failedPlays;
            EXPECT_EQ(cells[5], "False");
            EXPECT_EQ(cells[6].find("True"), std::string::npos) << cells[6];
        }
    EXPECT_EQ(failedPlays, 2);

    ASSERT_TRUE(played.slot.is_object()) << played.run.output;
    const nlohmann::json level = SavedLevel(played.slot, "4_2");
    ASSERT_TRUE(level.is_object()) << played.slot.dump();
    EXPECT_EQ(level.value("completed", true), false) << level.dump();
    EXPECT_EQ(level.value("stars", nlohmann::json()), nlohmann::json::array({-1, -1, -1})) << level.dump();
    // The sheet's 5 to start with and 4_1's three stars' 3 diamonds each; none from 4_2.
    EXPECT_EQ(StoredPremium(played.slot), 14);
}

// The back key in the level asks before leaving: no goes on with the level, yes leaves it for
// the map, unplayed.
TEST(FailedLevelEndToEnd, TheBackKeyInALevelAsksNoStaysAndYesLeavesForTheMap) {
    // From the keyboard and from the pad.
    for (const std::string press : {"key back", "pad back"}) {
        SCOPED_TRACE(press);
        testsupport::TempFolder folder(press == "key back" ? "back-in-level" : "pad-back-in-level");
        // The retry is a point the script can wait on; some nine seconds later the replayed
        // intro is walking, with no popup or tutorial to take the key.
        const testsupport::Played played = testsupport::PlayInto(
            folder.Path(), std::string(kLevel4_2) + " --frames 4200",
            ToLevel4_2() +
                "click softFailButton\nclick RetryButton\nwait 9\n" + press + "\nclick declineButton\nwait 0.5\n" + press +
                "\nclick confirmButton\nwait 3\n");
        ASSERT_EQ(played.run.status, 0) << played.run.output;
        const size_t back = testsupport::FindLine(played.lines, {"Level started", "4_2"},
                                                  testsupport::FindLine(played.lines, {"Button clicked", "RetryButton"}));
        ASSERT_LT(back, played.lines.size());
        const size_t asked = testsupport::FindLine(played.lines, {"Popup show.", "ConfirmationPopup"}, back);
        ASSERT_LT(asked, played.lines.size()) << "no leave question";
        const size_t no = testsupport::FindLine(played.lines, {"Button clicked", "declineButton"}, asked);
        ASSERT_LT(no, played.lines.size());
        const size_t askedAgain = testsupport::FindLine(played.lines, {"Popup show.", "ConfirmationPopup"}, no);
        ASSERT_LT(askedAgain, played.lines.size()) << "no second question";
        // Between the two questions the level went on: no map, no other level.
        EXPECT_GT(testsupport::FindLine(played.lines, {"Menu shown", "MapMenu"}, no), askedAgain);
        EXPECT_GT(testsupport::FindLine(played.lines, {"Level Ended"}, no), askedAgain);
        const size_t yes = testsupport::FindLine(played.lines, {"Button clicked", "confirmButton"}, askedAgain);
        ASSERT_LT(yes, played.lines.size());
        EXPECT_LT(testsupport::FindLine(played.lines, {"Menu shown", "MapMenu"}, yes), played.lines.size());
        // Left, not failed and not finished with a result.
        EXPECT_EQ(testsupport::FindLine(played.lines, {"Level failed"}, back), played.lines.size());
        EXPECT_EQ(testsupport::FindLine(played.lines, {"GameplayStarted"}, back), played.lines.size());
        const nlohmann::json level = SavedLevel(played.slot, "4_2");
        ASSERT_TRUE(level.is_object()) << played.slot.dump();
        EXPECT_EQ(level.value("completed", true), false) << level.dump();
    }
}

// In the level, the key's back and the pad's back close the popups a player meets: the pause
// menu closes and the level goes on; the failed level's popup gives the level up for the map,
// its back road. (During the template mechanic's play the back key itself opens nothing: the
// mechanic takes the gameplay's input.)
TEST(FailedLevelEndToEnd, TheBackKeyOrThePadsBackClosesThePauseMenuAndGivesTheFailedLevelUp) {
    for (const char* back : {"key back", "pad back"}) {
        SCOPED_TRACE(back);
        testsupport::TempFolder folder(std::string("back-popups-") + (back[0] == 'k' ? "key" : "pad"));
        const std::string press = std::string(back) + "\nwait 1\n";
        const testsupport::Played played = testsupport::PlayInto(
            folder.Path(), std::string(kLevel4_2) + " --frames 2400",
            ToLevel4_2() + "wait 2\nclick MenuButton\nwait 1\n" + press + "wait 1\nclick softFailButton\nwait 2\n" + press + "wait 3\n");
        ASSERT_EQ(played.run.status, 0) << played.run.output;
        EXPECT_EQ(played.run.output.find("Input script failed"), std::string::npos) << played.run.output;
        const auto& lines = played.lines;
        const size_t paused = testsupport::FindLine(lines, {"Popup show.", "SettingsPopup"});
        ASSERT_LT(paused, lines.size());
        const size_t resumed = testsupport::FindLine(lines, {"Popup hide.", "SettingsPopup"}, paused);
        ASSERT_LT(resumed, lines.size()) << "the back did not close the pause menu";
        // The level went on after the pause: the fail button still failed it.
        const size_t failed = testsupport::FindLine(lines, {"Popup show.", "LevelFailedPopup"}, resumed);
        ASSERT_LT(failed, lines.size());
        EXPECT_EQ(testsupport::FindLine(lines, {"Menu shown", "MapMenu"}, resumed), testsupport::FindLine(lines, {"Menu shown", "MapMenu"}, failed));
        const size_t gaveUp = testsupport::FindLine(lines, {"Popup hide.", "LevelFailedPopup"}, failed);
        ASSERT_LT(gaveUp, lines.size()) << "the back did not close the failed level's popup";
        EXPECT_LT(testsupport::FindLine(lines, {"Menu shown", "MapMenu"}, gaveUp), lines.size());
        const nlohmann::json level = SavedLevel(played.slot, "4_2");
        ASSERT_TRUE(level.is_object()) << played.slot.dump();
        EXPECT_EQ(level.value("completed", true), false) << level.dump();
    }
}

}  // namespace
