// A new player's first level unlocks the achievements it should: from a fresh save folder the
// game is started, Play leads through the intro into 4_1, the level is won and its summary
// left. The stored profile then lists the first level's achievement as unlocked with its
// count, and the CSV log carries the hub's "Achievement unlocked" line with its title. A
// notice never stands over the summary, whose banner it would hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/SharedRuns.h"
#include "support/GameRun.h"

namespace {

using testsupport::FindLine;

const std::string kFirstDay = "com.storygame.casual_AchievementCompleteLevel_ui_achievement_first_day_1_4_1_First";
const std::string kStarMaker = "com.storygame.casual_AchievementGetStars_ui_achievement_star_maker_1_5_10_3";

TEST(AchievementEndToEnd, WinningTheFirstLevelOnAFreshSaveUnlocksItsAchievement) {
    const testsupport::Played played = testsupport::kFreshStartRun.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const nlohmann::json& slot = played.slot;
    ASSERT_TRUE(slot.is_object());
    const auto& unlocked = slot["unlockedAchievements"];
    ASSERT_TRUE(unlocked.is_array()) << slot.dump();
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), kFirstDay), unlocked.end()) << unlocked.dump();
    EXPECT_EQ(slot["achievements"].value(kFirstDay, 0), 1) << slot["achievements"].dump();
    // The level's three stars were reached for the first time: their diamonds count too.
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), kStarMaker), unlocked.end()) << unlocked.dump();

    const auto& lines = played.lines;
    const size_t none = lines.size();
    const size_t complete = FindLine(lines, {"Level complete.", "4_1"});
    ASSERT_LT(complete, none) << "4_1 was not completed";
    const size_t first = FindLine(lines, {"Achievement unlocked", "Title", "ui_achievement_first_day"}, complete);
    ASSERT_LT(first, none) << "no unlock line for the first level's achievement after the level's completion";
    EXPECT_EQ(lines[first][2], "Achievement unlocked");
    EXPECT_EQ(lines[first][1], "Default");
}

// The workshop's story poster is still up as the outro ends and the summary opens: it goes in
// the summary's frame and comes again whole once the summary has gone.
TEST(AchievementEndToEnd, NoNoticeStaysOverTheSummary) {
    const testsupport::Played played = testsupport::kFreshStartRun.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const auto& lines = played.lines;
    const size_t summary = FindLine(lines, {"Popup show.", "SummaryPopup"});
    ASSERT_LT(summary, lines.size()) << testsupport::Tail(lines);
    bool noticeUp = false, summaryUp = false, upAsTheSummaryOpened = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        if (line.size() >= 5 && (line[2] == "Popup show." || line[2] == "Popup hide.")) {
            const bool show = line[2] == "Popup show.";
            if (line[4] == "AchievementsMessagePopup") noticeUp = show;
            if (line[4] == "SummaryPopup") {
                summaryUp = show;
                if (i == summary) upAsTheSummaryOpened = noticeUp;
            }
        }
        // In the summary's own frame the notice is still on its way out.
        if (noticeUp && summaryUp && line[0] != lines[summary][0]) ADD_FAILURE() << "a notice over the summary at line " << i;
    }
    ASSERT_TRUE(upAsTheSummaryOpened) << "the road no longer has a notice up as the summary opens";
    const size_t gone = FindLine(lines, {"Popup hide.", "SummaryPopup"}, summary);
    ASSERT_LT(gone, lines.size());
    EXPECT_LT(FindLine(lines, {"Popup show.", "AchievementsMessagePopup"}, gone), lines.size()) << "the notice did not come back";
}

}  // namespace
