// The built game plays the café's first day on a 4:3 screen (800x600), headless, past its
// intro. The screenshot shows the whole room: no pixel of the camera's bare background shows
// above the HUD (the wall reaches the top, over the strip's frames), and the door stands
// whole inside the left edge (its frame starts a few pixels in, not at the edge).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/GameRun.h"
#include "support/PngImage.h"

namespace {

namespace fs = std::filesystem;
using testsupport::PngImage;

bool Near(PngImage::Rgb c, PngImage::Rgb k, int tolerance) {
    return std::abs(c.r - k.r) <= tolerance && std::abs(c.g - k.g) <= tolerance && std::abs(c.b - k.b) <= tolerance;
}

TEST(CafeSmallScreenEndToEnd, TheRoomFillsA4To3ScreenWithTheDoorWhole) {
    const fs::path folder = fs::temp_directory_path() / ("game-cafe-4x3-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << "click SkipButton\nwait 6\nscreenshot cafe.png\n";
    const testsupport::GameRun run =
        testsupport::RunGame(folder, "--level 1_1 --frames 1000 --width 800 --height 600 --input-script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const PngImage picture(folder / "save" / "cafe.png");
    ASSERT_TRUE(picture.Loaded()) << run.output;
    ASSERT_EQ(picture.Width(), 800);
    ASSERT_EQ(picture.Height(), 600);

    // The main camera's clear colour; the HUD's bar begins at y 518 from the top.
    const PngImage::Rgb bare{30, 36, 48};
    int bareAbove = 0;
    for (int y = 0; y < 470; ++y)
        for (int x = 0; x < 800; ++x) bareAbove += Near(picture.At(x, y), bare, 6) ? 1 : 0;
    EXPECT_EQ(bareAbove, 0) << "the view shows past the room";

    // The door's cream frame, on the rows between its top and its foot (y 130..280).
    const PngImage::Rgb frame{236, 226, 200};
    int rows = 0, cutRows = 0;
    for (int y = 130; y < 280; y += 10) {
        int first = -1;
        for (int x = 0; x < 40 && first < 0; ++x)
            if (Near(picture.At(x, y), frame, 3)) first = x;
        rows += first >= 0 ? 1 : 0;
        cutRows += first == 0 ? 1 : 0;
    }
    EXPECT_EQ(rows, 15) << "the door stands at the left edge";
    EXPECT_EQ(cutRows, 0) << "the left edge cuts the door's frame";
    fs::remove_all(folder);
}

}  // namespace
