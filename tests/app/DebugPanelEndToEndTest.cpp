// The built game's debug control panel: in a run in debug mode (a level played directly)
// key D shows the panel, whose buttons take clicks, and key D again hides it; in a run
// without debug mode key D does nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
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
// After the panel closes it is opened again and the level field completes the levels before
// 2_1 (a Return ends the edit; the panel then closes itself and the map opens).
const testsupport::SharedRun kPanelToggled{
    "DebugPanelToggled", "--level 1_1 --frames 1700 --width 1280 --height 640",
    "wait 15\nkey D\nwait 1\nscreenshot open.png\nclick timescaleOneButton\nkey D\nwait 1\nscreenshot closed.png\n"
    "key D\nclick targetLevelName\ntype 2_1\nkey Return\nwait 6\n"};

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
}

nlohmann::json LevelRecord(const nlohmann::json& slot, const std::string& id) {
    if (!slot.is_object() || !slot.contains("levelsDatas") || !slot["levelsDatas"].contains(id)) return nullptr;
    return slot["levelsDatas"][id]["_levelData"]["Item1"];
}

TEST(DebugPanelEndToEnd, TheLevelFieldCompletesTheLevelsBeforeTheTypedOneOnReturn) {
    const testsupport::Played played = kPanelToggled.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    for (const char* level : {"1_1", "1_2", "1_3"}) {
        SCOPED_TRACE(level);
        EXPECT_LT(FindLine(played.lines, {"Scene watched", level}), played.lines.size());
        const nlohmann::json record = LevelRecord(played.slot, level);
        EXPECT_TRUE(record.value("completed", false)) << record.dump();
        EXPECT_TRUE(record.value("finishedByDebug", false)) << record.dump();
        EXPECT_EQ(record["stars"], nlohmann::json::array({1, 1, 1})) << record.dump();
        EXPECT_EQ(record.value("bestScore", -1), 0) << record.dump();
    }
    const nlohmann::json next = LevelRecord(played.slot, "2_1");
    EXPECT_TRUE(next.value("unlocked", false)) << next.dump();
    EXPECT_FALSE(next.value("completed", false)) << next.dump();
    // The panel closed itself and the map opened afresh.
    EXPECT_LT(FindLine(played.lines, {"Menu shown", "MapMenu"}), played.lines.size());
}

TEST(DebugPanelEndToEnd, WithoutDebugModeKeyDDoesNothing) {
    const testsupport::Played played = kWithoutDebugMode.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_LE(PanelButtonPixels(kWithoutDebugMode.Folder() / "save" / "nodebug.png"), 5000);
    EXPECT_EQ(FindLine(played.lines, {"Button clicked", "timescaleOneButton"}), played.lines.size());
}

// A developer's slips in the panel: a level that does not exist in the level field, letters in
// the autoplay's levels field, during 1_1's intro. Each is reported; the level plays on and
// nothing is recorded.
const testsupport::SharedRun kBadInput{
    "DebugPanelBadInput", "--level 1_1 --frames 1500 --width 1280 --height 640",
    "wait 15\nkey D\nclick targetLevelName\ntype 9_9\nkey Return\nwait 1\nclick autoplayLevelsTarget\ntype x-y\n"
    "click autoplayButton\nwait 1\nkey D\nwait 4\n"};
TEST(SharedRun, DebugPanelBadInput) { ASSERT_FALSE(kBadInput.Play().lines.empty()) << "the game logged nothing"; }

TEST(DebugPanelBadInputEndToEnd, AnUnknownLevelAndLettersForLevelsAreReportedAndTheLevelPlaysOn) {
    const testsupport::Played played = kBadInput.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_NE(played.run.output.find("Couldn't find level ID 9_9"), std::string::npos) << played.run.output;
    EXPECT_NE(played.run.output.find("Input script line 9: click autoplayButton"), std::string::npos) << played.run.output;
    // The autoplay's field is read when its button is clicked, and its error line says so.
    EXPECT_NE(played.run.output.find("<color=orange>Autoplay: </color> <color=red>"), std::string::npos) << played.run.output;
    const size_t clicked = FindLine(played.lines, {"Button clicked", "autoplayButton"});
    ASSERT_LT(clicked, played.lines.size()) << played.run.output;
    // Neither slip completed a level, opened the map or started the autoplay.
    EXPECT_EQ(FindLine(played.lines, {"Level complete."}), played.lines.size());
    EXPECT_EQ(FindLine(played.lines, {"Scene watched"}), played.lines.size());
    EXPECT_EQ(FindLine(played.lines, {"Menu shown", "MapMenu"}), played.lines.size());
    EXPECT_EQ(played.run.output.find("Autoplay on"), std::string::npos) << played.run.output;
    EXPECT_FALSE(LevelRecord(played.slot, "1_1").value("completed", false));
    // The level goes on after the slips: its intro plays on.
    EXPECT_LT(FindLine(played.lines, {"Timeline event started."}, clicked), played.lines.size());
}

}  // namespace
