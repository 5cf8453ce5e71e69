// The built game plays the orchard's first merge level from the command line: the level's
// scenes load, gameplay starts and the pause menu leads back to the map; a scripted drag
// moves a piece and merges it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;

// Gameplay is left through the pause menu's way back to the map once it has run a while. The
// pad's start opens the pause menu: the core's menu button hides as gameplay starts.
const testsupport::SharedRun kMergeLevelLeft{
    "MergeLevel2_1Left", "--level 2_1 --seed 1 --frames 2400",
    "wait 14\nscreenshot board.png\npad start\nclick BackToMapButton\nclick confirmButton\nwait 3\n"};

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

// The orchard's own tutorial sheet: the first look at the board, while 2_1 is still unwon, is
// recorded as its gameplay starts, once, and kept as seen.
TEST(MergeLevelEndToEnd, TheFirstLookAtTheBoardIsRecordedOnceAsItsGameplayStarts) {
    const testsupport::Played played = kMergeLevelLeft.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t started = FindLine(lines, {"GameplayStarted", "2_1"});
    const size_t recorded = FindLine(lines, {"Tutorial event finished.", "TutorialId", "orchard_first_board"});
    ASSERT_LT(recorded, lines.size()) << played.run.output;
    EXPECT_LT(started, recorded);
    EXPECT_EQ(FindLine(lines, {"Tutorial event finished.", "TutorialId", "orchard_first_board"}, recorded + 1), lines.size());
    const auto seen = played.slot.value("seenUITutorials", std::vector<std::string>{});
    EXPECT_NE(std::find(seen.begin(), seen.end(), "orchard_first_board"), seen.end()) << played.slot.dump();
}

TEST(MergeLevelEndToEnd, LeavingTheMergeLevelReportsNoError) {
    const testsupport::Played played = kMergeLevelLeft.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    for (const LogLine& line : played.lines) {
        if (line.size() < 3 || line[1] != "Error") continue;
        ADD_FAILURE() << line[2];
    }
}

// The board's cells are drawn in the room the HUD leaves: a square of cell tiles right of the
// HUD's column, on the orchard's grass.
TEST(MergeLevelEndToEnd, TheBoardShowsBesideTheHud) {
    const testsupport::Played played = kMergeLevelLeft.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const testsupport::PngImage picture(kMergeLevelLeft.Folder() / "save" / "board.png");
    ASSERT_TRUE(picture.Loaded()) << played.run.output;
    const int w = picture.Width(), h = picture.Height();
    // The tiles' sandy inside: light, warm, red above green above blue.
    const auto tile = [](testsupport::PngImage::Rgb c) {
        return c.r > 200 && c.g > 175 && c.b > 115 && c.b < 175 && c.r > c.g && c.g > c.b;
    };
    // Right of the HUD's column (its buttons have light faces too).
    const int hudEdge = h * 360 / 1024;
    int count = 0, left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = hudEdge; x < w; ++x) {
            if (!tile(picture.At(x, y))) continue;
            ++count;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GT(count, w * h / 20) << "no board on screen";
    const int boardWidth = right - left, boardHeight = bottom - top;
    // 5 by 5 cells of one size.
    EXPECT_NEAR(boardWidth, boardHeight, boardHeight / 10);
    // The HUD's column takes the left of a wide screen: its panel is dark brown there.
    const testsupport::PngImage::Rgb panel = picture.At(w / 40, h / 2);
    EXPECT_LT(panel.r, 110);
    EXPECT_GT(panel.r, panel.b);
    EXPECT_GT(left, hudEdge + 1) << "the board reaches under the HUD";
    // Centred in the room beside the HUD.
    EXPECT_NEAR((left + right) / 2, (hudEdge + w) / 2, w / 20);
    EXPECT_LT(right, w - 1);
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, h - 1);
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

// Pixels in the square of half-side 20 around a point that are mostly red, and mostly green.
struct Tally {
    int red = 0, green = 0;
};
Tally Count(const testsupport::PngImage& picture, int cx, int cy) {
    Tally tally;
    for (int y = cy - 20; y <= cy + 20; ++y)
        for (int x = cx - 20; x <= cx + 20; ++x) {
            const testsupport::PngImage::Rgb c = picture.At(x, y);
            tally.red += c.r > c.g + 60 && c.r > c.b + 60 ? 1 : 0;
            tally.green += c.g > c.r + 30 && c.g > c.b + 30 ? 1 : 0;
        }
    return tally;
}

TEST(MergeDragEndToEnd, DraggingAGreenAppleBesideTwoMergesTheThreeIntoARedOne) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("game-merge-drag-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    // The bottom row of 2_1's board holds green apples on columns 0, 1 and 4.
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << "wait 10\ndrag \"NORMAL_Node [4, 4]\" \"Cell [2, 4]\"\nwait 2\nscreenshot board.png\n";
    const testsupport::GameRun run =
        testsupport::RunGame(folder, "--level 2_1 --seed 1 --frames 3000 --input-script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const testsupport::PngImage picture(folder / "save" / "board.png");
    ASSERT_TRUE(picture.Loaded()) << run.output;
    ASSERT_EQ(picture.Width(), 1280);

    // The board's cells are 82 pixels apart from (589, 155) on the 1280x640 screen; its
    // bottom row is row 4.
    auto cell = [&](int x) { return Count(picture, 589 + 82 * x, 155 + 82 * 4); };
    EXPECT_GT(cell(2).red, 400) << "no red apple where the green one was dropped";
    for (int x : {0, 1, 3, 4}) {
        SCOPED_TRACE("column " + std::to_string(x));
        EXPECT_EQ(cell(x).green, 0);
        EXPECT_EQ(cell(x).red, 0);
    }
    fs::remove_all(folder);
}

}  // namespace
