// The built game takes the arena's first duel from the command line: the level's scenes load,
// the duel's sheets make a duel and gameplay starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;

// There is no --autoplay here and the script only waits: the run is about the duel's start, not
// its moves.
const testsupport::SharedRun kMatch3LevelStarted{"Match3Level3_1Started", "--level 3_1 --seed 5 --frames 900", "wait 8\n"};

TEST(SharedRun, Match3Level3_1Started) {
    ASSERT_FALSE(kMatch3LevelStarted.Play().lines.empty()) << "the game logged nothing";
}

TEST(Match3LevelEndToEnd, TheDuelEntersGameplay) {
    const testsupport::Played played = kMatch3LevelStarted.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    size_t at = 0;
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"Content loaded.", "3_1"}, {"GameplayStarted", "3_1"}}) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, lines.size()) << step[0] << " " << step[1] << " missing after line " << at << "\n" << played.run.output;
        at = found;
    }
}

TEST(Match3LevelEndToEnd, TheDuelsSheetsReportNoError) {
    const testsupport::Played played = kMatch3LevelStarted.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    for (const LogLine& line : played.lines) {
        // Lines of fewer than three fields are skipped before fields 1 and 2 are read. ADD_FAILURE
        // does not end the test, so one run lists every error.
        if (line.size() < 3 || line[1] != "Error") continue;
        ADD_FAILURE() << line[2];
    }
}

}  // namespace
