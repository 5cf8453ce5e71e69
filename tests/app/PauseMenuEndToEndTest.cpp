// The built game plays a level at 1280x720, headless: the intro is skipped and, once the HUD
// is up, its menu button opens the pause menu. The screenshot of the paused level shows the
// pause panel above the HUD: the panel's close button holds only its own red and its white
// cross, and the panel's foot only the panel's colour, in the café (whose HUD's item frames
// and bottom bar sit there) and in the workshop (whose HUD bar runs down the left side).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/GameRun.h"
#include "support/PngImage.h"

namespace {

namespace fs = std::filesystem;
using testsupport::PngImage;

// How many pixels of the rectangle lie near none of the colours.
int Foreign(const PngImage& picture, int x0, int y0, int x1, int y1, std::initializer_list<PngImage::Rgb> colours,
            int tolerance) {
    int foreign = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const PngImage::Rgb c = picture.At(x, y);
            bool known = false;
            for (const PngImage::Rgb& k : colours)
                known = known || (std::abs(c.r - k.r) <= tolerance && std::abs(c.g - k.g) <= tolerance &&
                                  std::abs(c.b - k.b) <= tolerance);
            if (!known) ++foreign;
        }
    return foreign;
}

class PauseMenuEndToEnd : public ::testing::TestWithParam<const char*> {};

TEST_P(PauseMenuEndToEnd, ThePausePanelDrawsAboveTheHud) {
    const std::string levelId = GetParam();
    const fs::path folder = fs::temp_directory_path() / ("game-pause-" + levelId + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    const fs::path script = folder / "script.txt";
    // The picture is taken once the popup has scaled in. The pause stops the game clock, so no
    // "wait" can pass: each typed letter, which no field takes, lets one frame pass instead.
    std::ofstream out(script);
    out << "click SkipButton\nwait 6\nclick MenuButton\n";
    for (int frame = 0; frame < 30; ++frame) out << "type .\n";
    out << "screenshot paused.png\n";
    out.close();
    const testsupport::GameRun run =
        testsupport::RunGame(folder, "--level " + levelId + " --frames 1200 --width 1280 --height 720 --input-script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const PngImage picture(folder / "save" / "paused.png");
    ASSERT_TRUE(picture.Loaded()) << run.output;
    ASSERT_EQ(picture.Width(), 1280);
    ASSERT_EQ(picture.Height(), 720);

    // The panel (the base scene's 600 x 1000 at 0.625 of its 2048 x 1152 canvas) spans x 215..590
    // and y 48..672 from the top; its close button x 540..592, y 51..104.
    const PngImage::Rgb red{230, 102, 89}, cross{254, 249, 248}, panel{224, 212, 187};
    // The cross's edges blend the two: a few pixels of the blend are allowed, a frame is not.
    EXPECT_LT(Foreign(picture, 544, 55, 588, 100, {red, cross}, 24), 120) << "something covers the close button";
    EXPECT_EQ(Foreign(picture, 240, 615, 565, 665, {panel}, 12), 0) << "the HUD covers the panel's foot";
    fs::remove_all(folder);
}

// The café's first level and the workshop's second (the first one's first play is a tutorial
// that lets only its complete button be pressed).
INSTANTIATE_TEST_SUITE_P(Levels, PauseMenuEndToEnd, ::testing::Values("1_1", "4_2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == '1' ? "Cafe" : "Workshop");
                         });

}  // namespace
