// The built game plays the arena's first duel by itself: each of the player's turns plays the
// move the computer opponent's search would pick for the player. Against the sample's crow the
// duel is won and the level completed; against an unbeatable crow the retry question opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using testsupport::LogLine;

const testsupport::SharedRun kDuelWon{"Match3Level3_1Won", "--level 3_1 --autoplay --seed 5 --frames 6000"};

// A copy of the sample whose crow has health enough to outlast any duel, with a hero of 20.
fs::path StrongCrowData(const fs::path& folder) {
    const fs::path data = folder / "data";
    fs::create_directories(folder);
    fs::copy(GAME_TEST_DATA_DIR, data, fs::copy_options::recursive);
    const fs::path characters = data / "m3_config" / "Characters.json";
    std::stringstream text;
    text << std::ifstream(characters).rdbuf();
    nlohmann::json sheet = nlohmann::json::parse(text.str());
    for (auto& row : sheet["values"]) {
        if (row.size() < 3) continue;
        if (row[0] == "crow" && row[1] == "1") row[2] = "100000";
        if (row[0] == "hero" && row[1] == "1") row[2] = "20";
    }
    std::ofstream(characters) << sheet.dump(1);
    return data;
}

const testsupport::SharedRun kDuelLost{"Match3Level3_1Lost", "--level 3_1 --autoplay --seed 5 --frames 900", {},
                                       StrongCrowData};

TEST(SharedRun, Match3Level3_1Won) { ASSERT_FALSE(kDuelWon.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, Match3Level3_1Lost) { ASSERT_FALSE(kDuelLost.Play().lines.empty()) << "the game logged nothing"; }

TEST(Match3DuelWonEndToEnd, TheDuelIsWonAndTheLevelCompletedWithThePlayersCoins) {
    const testsupport::Played played = kDuelWon.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_NE(played.run.output.find("GameOver: Player 1 won"), std::string::npos) << played.run.output;
    EXPECT_EQ(played.run.output.find("GameOver: Player 2 won"), std::string::npos);
    const std::vector<LogLine>& lines = played.lines;
    size_t at = 0;
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"GameplayStarted", "3_1"}, {"GameplayFinished", "3_1"}, {"Level complete.", "3_1"}}) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, lines.size()) << step[0] << " missing after line " << at << "\n" << played.run.output;
        at = found;
    }
    // The coins the player won are the reward, the best score and the virtual currency.
    int coins = 0;
    const size_t earned = FindLine(lines, {"Virtual Currency Earned", "Match3Reward_3_1", "LevelComplete"});
    if (earned < lines.size()) coins = std::stoi(lines[earned][4]);
    const nlohmann::json& record = played.slot["levelsDatas"]["3_1"]["_levelData"]["Item1"];
    ASSERT_TRUE(record.is_object()) << played.slot.dump();
    EXPECT_TRUE(record.value("completed", false));
    ASSERT_TRUE(record["stars"].is_array() && !record["stars"].empty()) << record.dump();
    EXPECT_GE(record["stars"][0].get<int>(), 0);
    EXPECT_EQ(record.value("bestScore", -1), coins);
    EXPECT_TRUE(played.slot["levelsDatas"]["3_2"]["_levelData"]["Item1"].value("unlocked", false));
}

TEST(Match3DuelWonEndToEnd, TheDuelReportsNoError) {
    const testsupport::Played played = kDuelWon.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    for (const LogLine& line : played.lines)
        if (line.size() >= 3 && line[1] == "Error") ADD_FAILURE() << line[2];
}

TEST(Match3DuelLostEndToEnd, TheLostDuelAsksForARetryAndCompletesNothing) {
    const testsupport::Played played = kDuelLost.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_NE(played.run.output.find("GameOver: Player 2 won"), std::string::npos) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t started = FindLine(lines, {"GameplayStarted", "3_1"});
    ASSERT_LT(started, lines.size()) << played.run.output;
    EXPECT_LT(FindLine(lines, {"Popup show."}, started), lines.size()) << played.run.output;
    EXPECT_EQ(FindLine(lines, {"Level complete."}), lines.size());
    EXPECT_EQ(FindLine(lines, {"GameplayFinished", "3_1"}), lines.size());
    for (const LogLine& line : lines)
        if (line.size() >= 3 && line[1] == "Error") ADD_FAILURE() << line[2];
}

}  // namespace
