// The built game's debug control panel: in a run in debug mode (a level played directly)
// key D shows the panel, whose buttons take clicks, and key D again hides it; in a run
// without debug mode key D does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;
using Rgb = testsupport::PngImage::Rgb;

// The panel's buttons' fill (tools/scenes/debug_tools.py) where the panel stands, left of the
// screen's middle. Shown, the buttons cover some 98,000 pixels of that rectangle; the café and
// the main menu's blue houses come near the fill in at most about a thousand.
constexpr Rgb kButtonFill{0x4A, 0x6F, 0xA5};
constexpr int kPanelX0 = 20, kPanelY0 = 80, kPanelX1 = 600, kPanelY1 = 400;

// The level's content is up after 15 s; the panel's time-scale button is one a click leaves
// harmless.
const testsupport::SharedRun kPanelToggled{
    "DebugPanelToggled", "--level 1_1 --frames 1300 --width 1280 --height 640",
    "wait 15\nkey D\nwait 1\nscreenshot open.png\nclick timescaleOneButton\nclick targetLevelName\ntype 2_1\nkey Return\n"
    "key D\nwait 1\nscreenshot closed.png\n"};

// Without a level on the command line the sample game runs outside debug mode. The first-run
// popups are answered first, so the main menu is up and no field takes typing when D goes down.
const testsupport::SharedRun kWithoutDebugMode{
    "DebugPanelWithoutDebugMode", "--frames 1300 --width 1280 --height 640",
    std::string(testsupport::kFreshSavePreamble) + "wait 2\nkey D\nwait 1\nscreenshot nodebug.png\nclick-if timescaleOneButton 1\n"};

TEST(SharedRun, DebugPanelToggled) { ASSERT_FALSE(kPanelToggled.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, DebugPanelWithoutDebugMode) { ASSERT_FALSE(kWithoutDebugMode.Play().lines.empty()) << "the game logged nothing"; }

int PanelButtonPixels(const std::filesystem::path& picture) {
    const testsupport::PngImage image(picture);
    EXPECT_TRUE(image.Loaded()) << picture;
    if (!image.Loaded()) return -1;
    return image.CountNear(kButtonFill, 8, kPanelX0, kPanelY0, kPanelX1, kPanelY1);
}

TEST(DebugPanelEndToEnd, KeyDShowsThePanelAndHidesItAgain) {
    const testsupport::Played played = kPanelToggled.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_GE(PanelButtonPixels(kPanelToggled.Folder() / "save" / "open.png"), 50000);
    EXPECT_LE(PanelButtonPixels(kPanelToggled.Folder() / "save" / "closed.png"), 5000);
    // The shown panel's button took the click.
    EXPECT_LT(FindLine(played.lines, {"Button clicked", "timescaleOneButton"}), played.lines.size()) << played.run.output;
    // Return in the level field asks for the levels up to the typed one; the typing did not
    // reach the keys (the closing D came after the field let go).
    EXPECT_NE(played.run.output.find("Completing the levels up to 2_1"), std::string::npos) << played.run.output;
}

TEST(DebugPanelEndToEnd, WithoutDebugModeKeyDDoesNothing) {
    const testsupport::Played played = kWithoutDebugMode.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_LE(PanelButtonPixels(kWithoutDebugMode.Folder() / "save" / "nodebug.png"), 5000);
    EXPECT_EQ(FindLine(played.lines, {"Button clicked", "timescaleOneButton"}), played.lines.size());
}

}  // namespace
