// The built game plays the orchard's first merge level from the command line: the level's
// scenes load, gameplay starts and the pause menu leads back to the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;

// Gameplay is left through the pause menu's way back to the map once it has run a while. The
// pad's start opens the pause menu: the core's menu button hides as gameplay starts.
const testsupport::SharedRun kMergeLevelLeft{
    "MergeLevel2_1Left", "--level 2_1 --seed 1 --frames 2400",
    "wait 10\npad start\nclick BackToMapButton\nclick confirmButton\nwait 3\n"};

TEST(SharedRun, MergeLevel2_1Left) { ASSERT_FALSE(kMergeLevelLeft.Play().lines.empty()) << "the game logged nothing"; }

TEST(MergeLevelEndToEnd, TheMergeLevelEntersGameplayAndIsLeftForTheMap) {
    const testsupport::Played played = kMergeLevelLeft.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t none = lines.size();
    size_t at = 0;
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"Content loaded.", "2_1"},
             {"Item enabled: ", "2_orchard"},
             {"GameplayStarted", "2_1"},
             {"Button clicked", "BackToMapButton"},
             {"Button clicked", "confirmButton"},
             {"Menu shown", "MapMenu"}}) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, none) << step[0] << " " << step[1] << " missing after line " << at << "\n" << played.run.output;
        at = found;
    }
}

TEST(MergeLevelEndToEnd, LeavingTheMergeLevelReportsNoError) {
    const testsupport::Played played = kMergeLevelLeft.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    for (const LogLine& line : played.lines) {
        if (line.size() < 3 || line[1] != "Error") continue;
        // The map's merge level button comes with the mechanic's screens.
        if (line[2].find("doesn't have LevelButton connected to UIManager") != std::string::npos) continue;
        ADD_FAILURE() << line[2];
    }
}

TEST(MergeLevelEndToEnd, ALevelLeftThroughThePauseMenuIsNotRecordedAsCompleted) {
    const testsupport::Played played = kMergeLevelLeft.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_EQ(FindLine(played.lines, {"Level complete.", "2_1"}), played.lines.size());
    const nlohmann::json& record = played.slot["levelsDatas"]["2_1"]["_levelData"];
    ASSERT_TRUE(record.is_object()) << played.slot.dump();
    EXPECT_FALSE(record["Item1"].value("completed", true));
    EXPECT_EQ(record["Item2"]["sideObjectives"], nlohmann::json::parse("[-1, -1, -1]"));
}

}  // namespace
