// The built game opens 1_3's first minigame (the aim, whose play area is exactly what the popup
// camera sees) on a 4:3 screen of 800x600, headless. On the screenshot the minigame shows in a
// 4:3 opening at the canvas's scale, centred, with the frame's bars right round it: no strip of
// the minigame's world is cut off and no strip of the room shows between the picture and the bars.
// The back key then asks to leave the level: the question, drawn over the frame, shows whole
// with its answers where the minigame was; a second press says no and the minigame is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"

namespace {

namespace fs = std::filesystem;
using testsupport::PngImage;

bool Near(PngImage::Rgb c, PngImage::Rgb k, int tolerance) {
    return std::abs(c.r - k.r) <= tolerance && std::abs(c.g - k.g) <= tolerance && std::abs(c.b - k.b) <= tolerance;
}

// The aim's cream play area; the HUD below and the room around use the colour too, so only
// the screen's middle, where any popup opening falls, is searched.
const PngImage::Rgb kPlayArea{255, 244, 214};

int PlayAreaPixels(const PngImage& picture) {
    int count = 0;
    for (int y = 40; y < 500; ++y)
        for (int x = 100; x < 700; ++x) count += Near(picture.At(x, y), kPlayArea, 1) ? 1 : 0;
    return count;
}

TEST(MinigamePopupSmallScreenEndToEnd, TheOpeningIsFourToThreeAndTheFrameSitsRoundIt) {
    const fs::path folder = fs::temp_directory_path() / ("game-popup-4x3-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << "click SkipButton\nwait 16\nscreenshot popup.png\nkey back\n" << testsupport::FrameLines(20)
                          << "screenshot question.png\nkey back\n" << testsupport::FrameLines(20) << "screenshot back.png\n";
    const testsupport::GameRun run =
        testsupport::RunGame(folder, "--level 1_3 --frames 2000 --width 800 --height 600 --input-script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_NE(run.output.find("MinigameStarted"), std::string::npos) << run.output;
    const PngImage picture(folder / "save" / "popup.png");
    ASSERT_TRUE(picture.Loaded()) << run.output;
    ASSERT_EQ(picture.Width(), 800);
    ASSERT_EQ(picture.Height(), 600);

    const PngImage::Rgb area = kPlayArea;
    int left = 800, right = -1, top = 600, bottom = -1;
    for (int y = 40; y < 500; ++y)
        for (int x = 100; x < 700; ++x)
            if (Near(picture.At(x, y), area, 1)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left) << "no play area on the screenshot";
    const float width = static_cast<float>(right - left + 1), height = static_cast<float>(bottom - top + 1);
    // The canvas scales its 2048 x 1152 to 800x600 by the mean of the two ratios in log space.
    const float scale = std::sqrt(800.0f / 2048 * 600.0f / 1152);
    EXPECT_NEAR(width, 1024 * scale, 2.0f);
    EXPECT_NEAR(height, 768 * scale, 2.0f);
    EXPECT_NEAR(width / height, 4.0f / 3, 0.01f);
    EXPECT_NEAR((left + right) / 2.0f, 400, 1.5f);
    EXPECT_NEAR((top + bottom) / 2.0f, 300, 1.5f);

    // Just outside the opening, at the middle of each side, stands the frame's cream bar.
    const PngImage::Rgb bar{243, 234, 215};
    const int midY = (top + bottom) / 2;
    struct Probe {
        const char* side;
        int x, y;
    };
    for (const Probe& p : {Probe{"left", left - 3, midY}, Probe{"right", right + 3, midY}, Probe{"top", left + 8, top - 3},
                           Probe{"bottom", left + 8, bottom + 3}}) {
        const PngImage::Rgb c = picture.At(p.x, p.y);
        EXPECT_TRUE(Near(c, bar, 2)) << p.side << " at " << p.x << "," << p.y << ": " << c.r << " " << c.g << " " << c.b;
    }

    const PngImage question(folder / "save" / "question.png");
    ASSERT_TRUE(question.Loaded()) << run.output;
    const std::vector<testsupport::LogLine> lines = testsupport::LogLines(folder);
    const size_t asked = testsupport::FindLine(lines, {"Popup show.", "ConfirmationPopup"});
    ASSERT_LT(asked, lines.size()) << "the back key asked nothing";
    EXPECT_EQ(testsupport::FindLine(lines, {"Popup hide.", "MinigamePopup1024x768"}), lines.size()) << "the minigame closed";
    // Nothing of the minigame over the question; its panel fills the screen's middle and its
    // green "yes" stands inside what was the opening.
    EXPECT_EQ(PlayAreaPixels(question), 0);
    const PngImage::Rgb panel{224, 212, 187}, yes{55, 128, 68};
    EXPECT_TRUE(Near(question.At(400, 300), panel, 3));
    int yesPixels = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) yesPixels += Near(question.At(x, y), yes, 3) ? 1 : 0;
    EXPECT_GT(yesPixels, 2000) << "no answer button over the minigame's opening";

    const PngImage back(folder / "save" / "back.png");
    ASSERT_TRUE(back.Loaded()) << run.output;
    EXPECT_GT(PlayAreaPixels(back), PlayAreaPixels(picture) * 9 / 10) << "the minigame did not come back after \"no\"";
    fs::remove_all(folder);
}

}  // namespace
