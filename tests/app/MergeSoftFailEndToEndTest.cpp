// The built game on a merge level whose board is stuck from the start: the soft-fail popup
// comes up, and giving up leaves the level failed for the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using testsupport::LogLine;

// The sample data with the orchard's first grid replaced by one on which no kind has three
// pieces and nothing can be tapped.
fs::path StuckOrchardData(const fs::path& folder) {
    const fs::path data = folder / "data";
    fs::create_directories(folder);
    fs::copy(GAME_TEST_DATA_DIR, data, fs::copy_options::recursive);
    std::ofstream(data / "orchard_gameplay" / "1.json", std::ios::trunc) << R"({
  "range": "1!A1:E6",
  "majorDimension": "ROWS",
  "values": [
    ["A", "B", "C", "D", "E"],
    ["apple1", "apple1", "", "", "pear1"],
    ["", "", "", "", "pear1"],
    ["apple2", "", "", "", ""],
    ["", "", "", "pear2", ""],
    ["apple2", "", "", "", ""]
  ]
})";
    return data;
}

const testsupport::SharedRun kStuckMergeLevel{"MergeLevel2_1Stuck", "--level 2_1 --seed 1 --frames 2400",
                                              "click declineButton\nwait 3\n", StuckOrchardData};

TEST(SharedRun, MergeLevel2_1Stuck) { ASSERT_FALSE(kStuckMergeLevel.Play().lines.empty()) << "the game logged nothing"; }

TEST(MergeSoftFailEndToEnd, GivingUpAStuckBoardFailsTheLevelAndFinishesIt) {
    const testsupport::Played played = kStuckMergeLevel.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    size_t at = 0;
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"GameplayStarted", "2_1"},
             {"Level failed", "2_1"},
             {"Level Finished", "2_1"},
             {"Menu shown", "MapMenu"}}) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, lines.size()) << step[0] << " " << step[1] << " missing after line " << at << "\n"
                                       << played.run.output;
        at = found;
    }
    // The hub logs a click after the button's own handlers: after the level has been left.
    EXPECT_LT(FindLine(lines, {"Button clicked", "declineButton"}), lines.size());
    EXPECT_EQ(FindLine(lines, {"Level complete.", "2_1"}), lines.size());
}

TEST(MergeSoftFailEndToEnd, AGivenUpLevelIsNotRecordedAsCompleted) {
    const testsupport::Played played = kStuckMergeLevel.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const nlohmann::json& record = played.slot["levelsDatas"]["2_1"]["_levelData"];
    ASSERT_TRUE(record.is_object()) << played.slot.dump();
    EXPECT_FALSE(record["Item1"].value("completed", true));
    EXPECT_EQ(record["Item2"]["sideObjectives"], nlohmann::json::parse("[-1, -1, -1]"));
}

}  // namespace
