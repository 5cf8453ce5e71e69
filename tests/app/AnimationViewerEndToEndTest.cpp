// The animation viewer's "Other screen" button in a debug run of the café's first level: with a
// second display the tools move there (its own picture shows the viewer, the main screen shows
// the café again); with one display the button does nothing.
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

// The viewer's backdrop (#1E2430 at 93 % over the game, the tools camera's clear colour too).
const PngImage::Rgb kBackdrop{30, 36, 48};

// Pixels of the change-screen button's light blue (#8ECAE6, in any of its tints) where it sits
// in the top bar at 1280x720; nothing else there is blue.
int ButtonPixels(const PngImage& p) {
    int count = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 800; x < 936; ++x) {
            const PngImage::Rgb c = p.At(x, y);
            count += c.b > 170 && c.b - c.r > 60 ? 1 : 0;
        }
    return count;
}

// A debug run of 1_1 on this many displays: the viewer opened (key V), two pictures taken,
// before and after the change-screen button is pressed.
struct ViewerRun {
    fs::path folder;
    testsupport::GameRun run;

    explicit ViewerRun(int displays)
        : folder(fs::temp_directory_path() / ("game-viewer-" + std::to_string(displays) + "-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder / "save");
        const fs::path script = folder / "script.txt";
        // The open viewer pauses the level, so no game time passes for a wait: frames pass by
        // typing into no field.
        std::string frames;
        for (int i = 0; i < 20; ++i) frames += "type .\n";
        std::ofstream(script) << "click-if SkipButton 15\nwait 3\nkey V\n" << frames << "screenshot before.png\n"
                              << "click changeScreenButton\n" << frames << "screenshot after.png\n";
        run = testsupport::RunGame(folder, "--level 1_1 --frames 900 --width 1280 --height 720 --displays " +
                                               std::to_string(displays) + " --input-script " + script.string());
    }
    ~ViewerRun() { fs::remove_all(folder); }
    ViewerRun(const ViewerRun&) = delete;
    ViewerRun& operator=(const ViewerRun&) = delete;

    PngImage Shot(const std::string& name) const { return PngImage(folder / "save" / name); }
    bool Has(const std::string& name) const { return fs::exists(folder / "save" / name); }
};

// Share of the picture within a few steps of the colour.
double ShareNear(const PngImage& p, PngImage::Rgb colour, int tolerance) {
    return static_cast<double>(p.CountNear(colour, tolerance)) / (static_cast<double>(p.Width()) * p.Height());
}

TEST(AnimationViewerEndToEnd, WithTwoDisplaysTheOtherScreenButtonMovesTheToolsToTheSecondDisplay) {
    const ViewerRun r(2);
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    const PngImage before = r.Shot("before.png"), after = r.Shot("after.png");
    ASSERT_TRUE(before.Loaded()) << r.run.output;
    ASSERT_TRUE(after.Loaded()) << r.run.output;
    EXPECT_FALSE(r.Has("before_display2.png")) << "the second display shows nothing before it is used";
    ASSERT_TRUE(r.Has("after_display2.png")) << r.run.output;
    const PngImage second = r.Shot("after_display2.png");
    ASSERT_TRUE(second.Loaded());
    EXPECT_EQ(second.Width(), 1280);
    EXPECT_EQ(second.Height(), 720);

    // Before: the viewer covers the main screen, its button on show.
    EXPECT_GT(ShareNear(before, kBackdrop, 24), 0.5);
    EXPECT_GT(ButtonPixels(before), 1000);
    // After: the café on the main screen, the viewer on the second over its camera's clear
    // colour, the button hidden.
    EXPECT_LT(ShareNear(after, kBackdrop, 24), 0.2);
    EXPECT_EQ(ButtonPixels(after), 0);
    EXPECT_GT(ShareNear(second, kBackdrop, 4), 0.5) << "solid clearing: no game shows through the viewer";
    EXPECT_EQ(ButtonPixels(second), 0);
}

TEST(AnimationViewerEndToEnd, WithOneDisplayTheOtherScreenButtonDoesNothing) {
    const ViewerRun r(1);
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    const PngImage after = r.Shot("after.png");
    ASSERT_TRUE(after.Loaded()) << r.run.output;
    EXPECT_FALSE(r.Has("after_display2.png"));
    EXPECT_GT(ShareNear(after, kBackdrop, 24), 0.5) << "the viewer stays on the main screen";
    EXPECT_GT(ButtonPixels(after), 1000) << "the button stays";
}

}  // namespace
