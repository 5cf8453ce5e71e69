// The built game plays the orchard's first merge level to its win: the coin is collected (the
// side objective, 1 of 1), three apple merges reach the main objective (1 to 3 of 3), and the
// coin's value is the level's reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;

// The summary pauses the game clock: its button is clicked without a wait before it.
const testsupport::SharedRun kMergeLevelWon{
    "MergeLevel2_1Won", "--level 2_1 --seed 1 --frames 1500",
    "wait 12\nclick COIN_Node [2, 1]\nwait 2\ndrag \"NORMAL_Node [4, 0]\" \"Cell [2, 0]\"\nwait 2\n"
    "drag \"NORMAL_Node [4, 2]\" \"Cell [2, 2]\"\nwait 2\ndrag \"NORMAL_Node [4, 4]\" \"Cell [2, 4]\"\n"
    "click SummaryContinueButton\n"};

TEST(SharedRun, MergeLevel2_1Won) { ASSERT_FALSE(kMergeLevelWon.Play().lines.empty()) << "the game logged nothing"; }

TEST(MergeCoinEndToEnd, TheCollectedCoinCountsForItsObjectiveAndIsTheLevelsReward) {
    const testsupport::Played played = kMergeLevelWon.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t none = lines.size();
    size_t at = 0;
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"GameplayStarted", "2_1"},
             {"Side objective progress changed.", "1", "1"},
             {"Side objective progress changed.", "1", "3"},
             {"Side objective progress changed.", "2", "3"},
             {"Side objective progress changed.", "3", "3"},
             {"Virtual Currency Earned", "10", "MergeReward_2_1", "LevelComplete"},
             {"Level complete.", "2_1"}}) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, none) << step[0] << " missing after line " << at << "\n" << played.run.output;
        at = found;
    }
}

TEST(MergeCoinEndToEnd, TheWonLevelKeepsTheCoinsAsItsBestScore) {
    const testsupport::Played played = kMergeLevelWon.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const nlohmann::json& record = played.slot["levelsDatas"]["2_1"]["_levelData"];
    ASSERT_TRUE(record.is_object()) << played.slot.dump();
    EXPECT_TRUE(record["Item1"].value("completed", false));
    ASSERT_TRUE(record["Item1"]["stars"].is_array() && !record["Item1"]["stars"].empty()) << record.dump();
    EXPECT_GE(record["Item1"]["stars"][0].get<int>(), 0);
    ASSERT_TRUE(record["Item2"]["sideObjectives"].is_array() && !record["Item2"]["sideObjectives"].empty()) << record.dump();
    EXPECT_GE(record["Item2"]["sideObjectives"][0].get<int>(), 0);
    EXPECT_EQ(record["Item1"].value("bestScore", -1), 10);
    EXPECT_TRUE(played.slot["levelsDatas"]["2_2"]["_levelData"]["Item1"].value("unlocked", false));
}

// The orchard's intro line is spoken and its level object found: neither is reported.
TEST(MergeCoinEndToEnd, TheWonLevelReportsNoErrorOrWarning) {
    const testsupport::Played played = kMergeLevelWon.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    for (const LogLine& line : played.lines) {
        if (line.size() < 3 || (line[1] != "Error" && line[1] != "Warning")) continue;
        ADD_FAILURE() << line[2];
    }
}

}  // namespace
