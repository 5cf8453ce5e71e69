// The built game opens the merge diary from the HUD of the orchard's first level and closes it
// with the back key, on a wide and on a nearly square screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;

// The open diary pauses the game clock, so no "wait" can pass: frames pass by typed letters.
using testsupport::FrameLines;

struct Screen {
    int width, height;
};

class MergeDiaryEndToEnd : public ::testing::TestWithParam<Screen> {};

TEST_P(MergeDiaryEndToEnd, TheHudsDiaryButtonOpensTheDiaryAndTheBackKeyClosesIt) {
    namespace fs = std::filesystem;
    const Screen screen = GetParam();
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const fs::path folder = fs::temp_directory_path() / ("game-merge-diary-" + size + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const testsupport::Played played = testsupport::PlayInto(
        folder,
        "--level 2_1 --seed 1 --frames 2400 --width " + std::to_string(screen.width) + " --height " +
            std::to_string(screen.height),
        "wait 14\nscreenshot board.png\nclick DiaryButton\n" + FrameLines(40) + "screenshot diary.png\nkey back\n" + FrameLines(30) +
            "screenshot closed.png\n");
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t none = lines.size();
    size_t at = 0;
    // The click is logged once its action has run: after the popup shows.
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"GameplayStarted", "2_1"},
             {"Popup show.", "MRG_DiaryPopup"},
             {"Button clicked", "DiaryButton"},
             {"Popup hide.", "MRG_DiaryPopup"}}) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, none) << step[0] << " " << step[1] << " missing after line " << at << "\n" << played.run.output;
        at = found;
    }
    for (const LogLine& line : lines) {
        if (line.size() < 3 || line[1] != "Error") continue;
        ADD_FAILURE() << line[2];
    }
    // The pieces laid out on the board are met: the slot records them as new.
    ASSERT_TRUE(played.slot.is_object()) << played.run.output;
    EXPECT_EQ(played.slot["seenItems"].value("apple1", ""), "UNLOCK") << played.slot["seenItems"].dump();

    const testsupport::PngImage board(folder / "save" / "board.png"), diary(folder / "save" / "diary.png"),
        closed(folder / "save" / "closed.png");
    ASSERT_TRUE(board.Loaded() && diary.Loaded() && closed.Loaded()) << played.run.output;
    ASSERT_EQ(diary.Width(), screen.width);
    // The popup's paper covers the middle of the screen while it is open, and is gone after.
    int changed = 0, back = 0, samples = 0;
    for (int y = screen.height / 4; y < screen.height * 3 / 4; y += 8)
        for (int x = screen.width / 4; x < screen.width * 3 / 4; x += 8) {
            const auto a = board.At(x, y), b = diary.At(x, y), c = closed.At(x, y);
            ++samples;
            changed += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) > 60 ? 1 : 0;
            back += (std::abs(a.r - c.r) + std::abs(a.g - c.g) + std::abs(a.b - c.b)) > 60 ? 1 : 0;
        }
    EXPECT_GT(changed, samples * 3 / 4) << "the diary does not cover the board";
    EXPECT_LT(back, samples / 10) << "the board does not show again after the back key";
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Screens, MergeDiaryEndToEnd, ::testing::Values(Screen{1280, 720}, Screen{800, 600}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
