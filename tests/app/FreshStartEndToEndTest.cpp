// The built game on a fresh save folder, as a new player starts it: the splash shows the
// studio's picture, then the main menu comes up; Play (through the new-profile and privacy
// popups, when the game has them) plays the game's intro and then, at once, the first story
// level: the workshop's 4_1, with no map in between.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/SharedRuns.h"
#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"
#include "support/Xvfb.h"

namespace {

namespace fs = std::filesystem;

using testsupport::FindLine;
using testsupport::GameRun;
using testsupport::LogLines;
using testsupport::RunGame;

TEST(SharedRun, FreshStart) { ASSERT_FALSE(testsupport::kFreshStartRun.Play().lines.empty()) << "the game logged nothing"; }

TEST(FreshStartEndToEnd, SplashThenMainMenuThenPlayLeadsThroughTheIntroIntoLevel4_1) {
    const testsupport::Played played = testsupport::kFreshStartRun.Read();
    const fs::path folder = testsupport::kFreshStartRun.Folder();
    const GameRun& run = played.run;
    ASSERT_EQ(run.status, 0) << run.output;

    // Two and a half seconds in, the splash shows the studio's picture over the whole screen.
    const testsupport::PngImage splash(folder / "save" / "splash.png");
    const testsupport::PngImage studio(fs::path(GAME_TEST_DATA_DIR) / "resources" / "SplashScreens" / "01_studio.png");
    ASSERT_TRUE(splash.Loaded()) << run.output;
    ASSERT_TRUE(studio.Loaded());
    EXPECT_LT(splash.MeanDifference(studio), 12) << "the splash is not on show";

    const auto& lines = played.lines;
    const size_t none = lines.size();
    const size_t menu = FindLine(lines, {"Menu shown", "MainMenuRoot"});
    const size_t play = FindLine(lines, {"Button clicked", "PlayButton"}, menu);
    ASSERT_LT(menu, none) << "the main menu never showed";
    ASSERT_LT(play, none) << "Play was not pressed on the main menu";

    // The game's intro, from its start to its end, before any level.
    const size_t introLoaded = FindLine(lines, {"Content loaded.", "Intro"}, play);
    const size_t introStart = FindLine(lines, {"CutsceneStarted", "Intro"}, introLoaded);
    const size_t introEnd = FindLine(lines, {"CutsceneFinished", "Intro"}, introStart);
    ASSERT_LT(introLoaded, none);
    ASSERT_LT(introStart, none);
    ASSERT_LT(introEnd, none) << "the intro did not end";
    EXPECT_EQ(FindLine(lines, {"Level started"}), FindLine(lines, {"Level started"}, introEnd)) << "a level started before the intro ended";

    // Then level 4_1's own lifecycle, in order: loaded, started, its intro, its gameplay.
    size_t at = introEnd;
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"Content loaded.", "4_1"},
             {"Level started", "4_1"},
             {"CutsceneStarted", "4_1"},
             {"CutsceneFinished", "4_1"},
             {"GameplayStarted", "4_1"},
         }) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, none) << step[0] << " " << step[1] << " missing after line " << at;
        at = found;
    }
    // The first level straight after the intro: no other content in between, and nothing but
    // the loading screen on show (no map).
    const size_t levelLoaded = FindLine(lines, {"Content loaded.", "4_1"}, introEnd);
    EXPECT_EQ(FindLine(lines, {"Content loaded."}, introEnd), levelLoaded);
    EXPECT_EQ(FindLine(lines, {"Level started"}), FindLine(lines, {"Level started", "4_1"}));
    for (size_t i = FindLine(lines, {"Menu shown"}, introEnd); i < levelLoaded; i = FindLine(lines, {"Menu shown"}, i + 1))
        EXPECT_EQ(lines[i].back(), "LoadingMenu") << "shown between the intro and the level";

    // The profile remembers the intro as watched.
    const nlohmann::json& slot = played.slot;
    ASSERT_TRUE(slot.is_object());
    EXPECT_GE(slot.value("isIntroWatched", 0), 1);
}

// The same start in a real window: the game opens one (it does not fall back to headless),
// runs and draws its frames.
TEST(FreshStartEndToEnd, StartsInARealWindowUnderXvfb) {
    if (!testsupport::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    testsupport::Xvfb server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    testsupport::TempFolder folder("fresh-start-window");
    fs::create_directories(folder.Path() / "save");
    const fs::path shot = folder.Path() / "last.png";
    const GameRun run = RunGame(folder.Path(), "--frames 120 --width 800 --height 400 --screenshot " + shot.string(), server.Display());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("running headless"), std::string::npos) << run.output;
    const testsupport::PngImage last(shot);
    ASSERT_TRUE(last.Loaded()) << run.output;
    EXPECT_EQ(last.Width(), 800);
    EXPECT_EQ(last.Height(), 400);
    EXPECT_LT(FindLine(LogLines(folder.Path()), {"Application started"}), LogLines(folder.Path()).size());
}

}  // namespace
