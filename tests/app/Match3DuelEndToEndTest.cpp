// The built game plays the arena's first duel by itself: each of the player's turns plays the
// move the computer opponent's search would pick for the player. Against the sample's crow the
// duel is won and the level completed; against an unbeatable crow the retry question opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/PngImage.h"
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

// A hint first; then one authored swap lines up three skulls for the player, and after the
// computer's answer the duel is left through the pause menu's way back to the map.
const testsupport::SharedRun kDuelOneSwap{
    "Match3Level3_1OneSwap", "--level 3_1 --seed 5 --frames 2600",
    "wait 26\nscreenshot before.png\nclick HintButton\nwait 0.3\nscreenshot hint.png\nwait 1.5\n"
    "drag \"Node [2, [5]\" \"Node [3, [5]\"\nwait 4\nscreenshot after.png\n"
    "pad start\nwait 1\nclick BackToMapButton\nclick confirmButton\nwait 3\n"};

TEST(SharedRun, Match3Level3_1OneSwap) { ASSERT_FALSE(kDuelOneSwap.Play().lines.empty()) << "the game logged nothing"; }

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

TEST(Match3DuelWonEndToEnd, TheArenasOutroPlaysAfterTheWin) {
    const testsupport::Played played = kDuelWon.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const size_t complete = FindLine(played.lines, {"Level complete.", "3_1"});
    ASSERT_LT(complete, played.lines.size()) << played.run.output;
    EXPECT_LT(FindLine(played.lines, {"Timeline started."}, complete), played.lines.size()) << played.run.output;
    EXPECT_EQ(played.run.output.find("Outro sheet not loaded!"), std::string::npos) << played.run.output;
}

TEST(Match3DuelWonEndToEnd, TheDuelReportsNoError) {
    const testsupport::Played played = kDuelWon.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    for (const LogLine& line : played.lines)
        if (line.size() >= 3 && line[1] == "Error") ADD_FAILURE() << line[2];
}

// The widest run of the health bar's red fill in the right-hand (computer's) panel, in pixels.
int OpponentHealthFill(const testsupport::PngImage& picture) {
    const int w = picture.Width(), h = picture.Height();
    const auto fill = [](testsupport::PngImage::Rgb c) { return c.r > 120 && c.g < 90 && c.b < 90 && c.r > 2 * c.g; };
    int widest = 0;
    for (int y = 0; y < h / 6; ++y) {
        int run = 0;
        for (int x = w * 4 / 5; x < w; ++x) {
            run = fill(picture.At(x, y)) ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    return widest;
}

// A screenshot the one-swap run's script took.
testsupport::PngImage OneSwapShot(const char* name) { return testsupport::PngImage(kDuelOneSwap.Folder() / "save" / name); }

TEST(Match3DuelOneSwapEndToEnd, ThreeSkullsTakeTheirDamageFromTheComputersHealthBar) {
    const testsupport::Played played = kDuelOneSwap.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const testsupport::PngImage before = OneSwapShot("before.png"), after = OneSwapShot("after.png");
    ASSERT_TRUE(before.Loaded() && after.Loaded()) << played.run.output;
    const int full = OpponentHealthFill(before), left = OpponentHealthFill(after);
    ASSERT_GT(full, 40) << "no health bar in the computer's panel";
    // The sample's crow has 40 health and a skull takes 5: 25 of 40 are left.
    EXPECT_NEAR(static_cast<double>(left) / full, 25.0 / 40.0, 0.04) << left << " of " << full;
}

// Pixels of the hint's warm ring: brighter and yellower than any tile face.
int HintRingPixels(const testsupport::PngImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const testsupport::PngImage::Rgb c = picture.At(x, y);
            count += c.r > 235 && c.g > 215 && c.b > 100 && c.b < 180;
        }
    return count;
}

TEST(Match3DuelOneSwapEndToEnd, TheHintButtonRingsTheTilesThatCanMove) {
    const testsupport::Played played = kDuelOneSwap.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const testsupport::PngImage before = OneSwapShot("before.png"), hint = OneSwapShot("hint.png");
    ASSERT_TRUE(before.Loaded() && hint.Loaded()) << played.run.output;
    // At least the authored skull's ring: a circle about a cell wide, a few pixels thick.
    EXPECT_GT(HintRingPixels(hint), HintRingPixels(before) + 400) << HintRingPixels(before) << " before";
}

TEST(Match3DuelOneSwapEndToEnd, LeavingByThePauseMenuFailsTheLevelAndCompletesNothing) {
    const testsupport::Played played = kDuelOneSwap.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t clicked = FindLine(lines, {"Button clicked", "BackToMapButton"});
    ASSERT_LT(clicked, lines.size()) << played.run.output;
    EXPECT_LT(FindLine(lines, {"Level failed", "3_1"}, clicked), lines.size()) << played.run.output;
    EXPECT_LT(FindLine(lines, {"Menu shown", "MapMenu"}, clicked), lines.size()) << played.run.output;
    EXPECT_EQ(FindLine(lines, {"Level complete."}), lines.size());
    const nlohmann::json& record = played.slot["levelsDatas"]["3_1"]["_levelData"]["Item1"];
    EXPECT_FALSE(record.is_object() && record.value("completed", false)) << played.slot.dump();
    for (const LogLine& line : lines)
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
