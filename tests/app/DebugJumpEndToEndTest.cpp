// The developers' jump to a level's outro (key O): in a debug run it completes the café's first
// level through its mechanic and plays the outro; in a player's run the key does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

// A level from the command line runs in debug mode: its intro skipped, O pressed in gameplay.
const testsupport::SharedRun kOutroJumpRun{"DebugOutroJump1_1", "--level 1_1 --frames 2400",
                                           "click-if SkipButton 15\nwait 3\nkey O\nwait 12\n"};
TEST(SharedRun, DebugOutroJump1_1) { ASSERT_FALSE(kOutroJumpRun.Play().lines.empty()) << "the game logged nothing"; }

// A player's road to the first level (the configuration has debug mode off): both intros
// skipped, O pressed in gameplay.
const testsupport::SharedRun kOutroKeyIgnoredRun{
    "DebugOutroKeyIgnored", "--frames 3000",
    std::string(testsupport::kFreshSavePreamble) + "click PlayButton\n" + testsupport::kFreshSavePreamble +
        "click-if SkipButton 20\nwait 2\nclick-if SkipButton 20\nwait 3\nkey O\nwait 8\n"};
TEST(SharedRun, DebugOutroKeyIgnored) { ASSERT_FALSE(kOutroKeyIgnoredRun.Play().lines.empty()) << "the game logged nothing"; }

std::string Tail(const std::vector<LogLine>& lines, size_t count = 25) {
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) {
        for (const std::string& cell : lines[i]) text += cell + ";";
        text += "\n";
    }
    return text;
}

class DebugOutroJumpEndToEnd : public ::testing::Test {
protected:
    DebugOutroJumpEndToEnd() : played_(std::make_unique<Played>(kOutroJumpRun.Read())) {}
    std::unique_ptr<Played> played_;
};

TEST_F(DebugOutroJumpEndToEnd, KeyOInGameplayCompletesTheLevelAndPlaysItsOutro) {
    const Played& played = *played_;
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const auto& lines = played.lines;
    const size_t gameplay = FindLine(lines, {"GameplayStarted", "1_1"});
    ASSERT_LT(gameplay, lines.size()) << Tail(lines);
    const size_t complete = FindLine(lines, {"Level complete.", "1_1", "True"}, gameplay);
    ASSERT_LT(complete, lines.size()) << Tail(lines);
    // Completed once: the jump's teardown records the level, and the outro's preparation does
    // not record it again.
    EXPECT_EQ(FindLine(lines, {"Level complete.", "1_1"}, complete + 1), lines.size()) << Tail(lines);
    // The outro's timeline starts after the completion (the gameplay's was the one before).
    EXPECT_LT(FindLine(lines, {"Timeline started."}, complete), lines.size()) << Tail(lines);
    EXPECT_NE(played.run.output.find("Input script line 3: key O"), std::string::npos) << played.run.output;
}

TEST_F(DebugOutroJumpEndToEnd, TheSavedLevelIsCompletedWithTheThirdStarsScore) {
    const Played& played = *played_;
    ASSERT_TRUE(played.slot.is_object());
    const nlohmann::json& record = played.slot["levelsDatas"]["1_1"]["_levelData"]["Item1"];
    EXPECT_TRUE(record.value("completed", false)) << record.dump();
    ASSERT_TRUE(record["stars"].is_array()) << record.dump();
    ASSERT_GE(record["stars"].size(), 3u) << record.dump();
    for (size_t i = 0; i < 3; ++i) EXPECT_GE(record["stars"][i].get<int>(), 0) << record.dump();
    // The thresholds the level played with, as it reports them.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(played.run.output, match, std::regex(R"(Star tresholds: S1: \d+ \| S2: \d+ \| S3: (\d+))")));
    EXPECT_GE(record.value("bestScore", -1), std::stoi(match[1].str())) << record.dump();
}

class DebugOutroKeyIgnoredEndToEnd : public ::testing::Test {
protected:
    DebugOutroKeyIgnoredEndToEnd() : played_(std::make_unique<Played>(kOutroKeyIgnoredRun.Read())) {}
    std::unique_ptr<Played> played_;
};

TEST_F(DebugOutroKeyIgnoredEndToEnd, OutsideDebugModeKeyODoesNothing) {
    const Played& played = *played_;
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const auto& lines = played.lines;
    const size_t gameplay = FindLine(lines, {"GameplayStarted", "4_1"});
    ASSERT_LT(gameplay, lines.size()) << Tail(lines);
    EXPECT_NE(played.run.output.find("key O"), std::string::npos) << "the key was pressed";
    // The level waits for its own end: not completed, not left, its gameplay not skipped.
    EXPECT_EQ(FindLine(lines, {"Level complete."}, gameplay), lines.size()) << Tail(lines);
    EXPECT_EQ(FindLine(lines, {"GameplayFinished"}, gameplay), lines.size()) << Tail(lines);
    EXPECT_EQ(FindLine(lines, {"Timeline skipped.", "True"}, gameplay), lines.size()) << Tail(lines);
    EXPECT_EQ(FindLine(lines, {"Timeline started."}, gameplay + 1), lines.size()) << Tail(lines);
}

}  // namespace
