// The built game plays a level at 1280x720, headless: once the HUD is up, its menu button opens
// the pause menu. The screenshot of the paused level shows the pause panel above the HUD: the
// panel's close button holds only its own red and its white cross, and the panel's parts over
// the HUD only the panel's colour. The café's item frames sit where the close button is and its
// bottom bar under the panel's foot; the workshop's side HUD under the panel's left edge.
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

// The panel (the base scene's 600 x 1000 at 0.625 of its 2048 x 1152 canvas) spans x 215..590
// and y 48..672 from the top; its close button x 540..592, y 51..104.
const PngImage::Rgb kRed{230, 102, 89}, kCross{254, 249, 248}, kPanel{224, 212, 187};

// Plays the level with the script and reads its screenshot "paused.png" (empty when the run failed).
PngImage PausedPicture(const std::string& name, const std::string& arguments, const std::string& script) {
    const fs::path folder = fs::temp_directory_path() / ("game-pause-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << script;
    const testsupport::GameRun run =
        testsupport::RunGame(folder, arguments + " --width 1280 --height 720 --input-script " + file.string());
    EXPECT_EQ(run.status, 0) << run.output;
    PngImage picture(folder / "save" / "paused.png");
    EXPECT_TRUE(picture.Loaded()) << run.output;
    fs::remove_all(folder);
    return picture;
}

TEST(PauseMenuEndToEnd, ThePausePanelDrawsAboveTheCafesHud) {
    const PngImage picture =
        PausedPicture("cafe", "--level 1_1 --frames 1200", "click SkipButton\nwait 6\nclick MenuButton\nscreenshot paused.png\n");
    ASSERT_TRUE(picture.Loaded());
    ASSERT_EQ(picture.Width(), 1280);
    ASSERT_EQ(picture.Height(), 720);
    // The cross's edges blend the two: a few pixels of the blend are allowed, a frame is not.
    EXPECT_LT(Foreign(picture, 544, 55, 588, 100, {kRed, kCross}, 24), 120) << "something covers the close button";
    EXPECT_EQ(Foreign(picture, 240, 615, 565, 665, {kPanel}, 12), 0) << "the HUD's bottom bar covers the panel's foot";
}

// The workshop's second level (the first one's tutorial holds every button but one) once its
// intro has played: the side HUD, 300 wide, lies under the panel's left edge.
TEST(PauseMenuEndToEnd, ThePausePanelDrawsAboveTheWorkshopsHud) {
    const PngImage picture =
        PausedPicture("workshop", "--level 4_2 --frames 2400", "wait 25\nclick MenuButton\nscreenshot paused.png\n");
    ASSERT_TRUE(picture.Loaded());
    ASSERT_EQ(picture.Width(), 1280);
    ASSERT_EQ(picture.Height(), 720);
    EXPECT_LT(Foreign(picture, 544, 55, 588, 100, {kRed, kCross}, 24), 120) << "something covers the close button";
    // Below the panel's buttons, where the HUD's score, bar, buttons and clock stand beside it.
    EXPECT_EQ(Foreign(picture, 222, 110, 250, 660, {kPanel}, 12), 0) << "the HUD covers the panel's left edge";
    EXPECT_EQ(Foreign(picture, 222, 485, 295, 660, {kPanel}, 12), 0) << "the HUD covers the panel's left foot";
}

}  // namespace
