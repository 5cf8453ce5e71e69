// The merge debug keys in the built game: a level started from the command line runs in debug
// mode, so R during gameplay plays the orchard's first level again from its first board. The
// objectives count afresh in the new play, which is then won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;

// One apple merge, R, then the won level's script on the board laid out again. The waits after
// the start and after R let the intro's line pass.
const testsupport::SharedRun kMergeLevelReloaded{
    "MergeLevel2_1Reloaded", "--level 2_1 --seed 1 --frames 3600",
    "wait 12\ndrag \"NORMAL_Node [4, 0]\" \"Cell [2, 0]\"\nwait 2\nkey R\nwait 12\n"
    "click COIN_Node [2, 1]\nwait 2\ndrag \"NORMAL_Node [4, 0]\" \"Cell [2, 0]\"\nwait 2\n"
    "drag \"NORMAL_Node [4, 2]\" \"Cell [2, 2]\"\nwait 2\ndrag \"NORMAL_Node [4, 4]\" \"Cell [2, 4]\"\n"
    "click SummaryContinueButton\n"};

TEST(SharedRun, MergeLevel2_1Reloaded) { ASSERT_FALSE(kMergeLevelReloaded.Play().lines.empty()) << "the game logged nothing"; }

TEST(MergeDebugKeysEndToEnd, RInGameplayPlaysTheLevelAgainAndItsObjectivesCountAfresh) {
    const testsupport::Played played = kMergeLevelReloaded.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    size_t at = 0;
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"GameplayStarted", "2_1"},
             {"Side objective progress changed.", "1", "3"},
             // R: the same level again, its merges counted from none.
             {"GameplayStarted", "2_1"},
             {"Side objective progress changed.", "1", "1"},
             {"Side objective progress changed.", "1", "3"},
             {"Side objective progress changed.", "2", "3"},
             {"Side objective progress changed.", "3", "3"},
             {"Level complete.", "2_1"}}) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, lines.size()) << step[0] << " missing after line " << at << "\n" << testsupport::Tail(lines);
        at = found + 1;
    }
    // The first play's merge is not carried into the second: between the two starts the count
    // never passes 1 of 3.
    const size_t first = FindLine(lines, {"GameplayStarted", "2_1"});
    const size_t second = FindLine(lines, {"GameplayStarted", "2_1"}, first + 1);
    EXPECT_GT(FindLine(lines, {"Side objective progress changed.", "2", "3"}, first), second);
    EXPECT_EQ(FindLine(lines, {"Error"}), lines.size()) << testsupport::Tail(lines);
}

// The debug tools and the mechanic both want P: the tools keep it, and the mechanic's key gives
// way without a console error, in a run that plays the level twice.
TEST(MergeDebugKeysEndToEnd, TheMechanicsPGivesWayToTheToolsWithoutAConsoleError) {
    const testsupport::Played played = kMergeLevelReloaded.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::string clash = "P key is already registered to another action!";
    size_t reports = 0;
    for (size_t at = played.run.output.find(clash); at != std::string::npos; at = played.run.output.find(clash, at + 1))
        ++reports;
    EXPECT_EQ(reports, 0u) << played.run.output;
}

TEST(MergeDebugKeysEndToEnd, TheLevelWonAfterTheReloadIsSavedAsWon) {
    const testsupport::Played played = kMergeLevelReloaded.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const nlohmann::json record = testsupport::LevelRecord(played.slot, "2_1");
    ASSERT_TRUE(record.is_object()) << played.slot.dump();
    EXPECT_TRUE(testsupport::Flag(record, "completed")) << record.dump();
    // One coin, in the second play: the first play's board went with the reload.
    EXPECT_EQ(record.value("bestScore", -1), 10) << record.dump();
    EXPECT_TRUE(testsupport::Flag(testsupport::LevelRecord(played.slot, "2_2"), "unlocked"));
}

}  // namespace
