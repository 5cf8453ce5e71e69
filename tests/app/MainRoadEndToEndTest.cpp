// The game's main road as a new player takes it, through the screens only: the main menu's
// Play, the first level (left for the map through the in-game menu), then from the map the
// workshop's marker, level 4_1's button, the briefing's play, the level won, and the summary's
// continue back onto the map, with 4_1 completed and 4_2 open in the stored profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"
#include "support/Xvfb.h"

namespace {

namespace fs = std::filesystem;

using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::LogLines;

// The road. The first Play goes straight from the intro into 4_1 (a new player meets the map
// only afterwards), so the map is reached first through the in-game menu's way back to it.
// Screenshots are taken where `shots` names a folder (inside the save folder, as a script's
// pictures must be).
std::string RoadScript(const std::string& shots) {
    auto shot = [&](const std::string& wait, const char* name) {
        return shots.empty() ? std::string() : "wait " + wait + "\nscreenshot " + (fs::path(shots) / name).string() + "\n";
    };
    return std::string(testsupport::kFreshSavePreamble) + shot("1", "main_menu.png") + "click PlayButton\n" +
           testsupport::kFreshSavePreamble +
           "click MenuButton\n"
           "click BackToMapButton\n"
           "click confirmButton\n" +
           shot("2", "map.png") +
           "click LocationMarker_4\n"
           "click LevelButton_4_1\n"
           "click BriefingPlayButton\n"
           "click completeButton\n" +
           // The level's outro plays before the summary comes up and counts its stars.
           shot("9", "summary.png") +
           "click SummaryContinueButton\n"
           "wait 3\n";
}

struct Road {
    testsupport::GameRun run;
    std::vector<LogLine> lines;
    nlohmann::json slot;
};

Road PlayRoad(const fs::path& folder, const std::string& args, const std::string& shots = {}, const std::string& display = {}) {
    fs::create_directories(folder / "save");
    if (!shots.empty()) fs::create_directories(folder / "save" / shots);
    const fs::path script = folder / "road.txt";
    std::ofstream(script) << RoadScript(shots);
    Road road;
    road.run = testsupport::RunGame(folder, args + " --input-script " + script.string(), display);
    road.lines = LogLines(folder);
    engine::SettingsStore store;
    if (store.Open(folder / "save")) road.slot = nlohmann::json::parse(store.GetString("PlayerProfile0"), nullptr, false);
    return road;
}

// What the road must leave behind: the level's lifecycle in order, the way back onto the map,
// and the progress stored.
void ExpectRoadTaken(const Road& road) {
    const auto& lines = road.lines;
    const size_t none = lines.size();
    size_t at = FindLine(lines, {"Button clicked", "BriefingPlayButton"});
    ASSERT_LT(at, none) << "the briefing's play was never pressed\n" << road.run.output;
    ASSERT_LT(FindLine(lines, {"Button clicked", "LevelButton_4_1"}), at);
    ASSERT_LT(FindLine(lines, {"Button clicked", "LocationMarker_4"}), at);
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"Content loaded.", "4_1"},
             {"Level started", "4_1"},
             {"CutsceneStarted", "4_1"},
             {"CutsceneFinished", "4_1"},
             {"GameplayStarted", "4_1"},
             {"GameplayFinished", "4_1"},
             {"Level complete.", "4_1", "True"},
             {"Popup show.", "SummaryPopup"},
             {"Button clicked", "SummaryContinueButton"},
             {"Level Ended", "4_1"},
             {"Level Finished", "4_1"},
             {"Menu shown", "MapMenu"},
         }) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, none) << step[0] << " " << step[1] << " missing after line " << at << "\n" << road.run.output;
        at = found;
    }
    // Every screen on the road found what it builds itself from.
    EXPECT_EQ(road.run.output.find("is in no open bundle"), std::string::npos) << road.run.output;
    EXPECT_EQ(road.run.output.find("unknown template"), std::string::npos) << road.run.output;
    // The run ends on the map: no level is loaded after it.
    EXPECT_EQ(FindLine(lines, {"Level started"}, at), none);

    ASSERT_TRUE(road.slot.is_object()) << "no stored profile";
    const auto level = [&](const char* id) { return road.slot["levelsDatas"][id]["_levelData"]["Item1"]; };
    EXPECT_EQ(level("4_1").value("completed", false), true) << road.slot.dump();
    EXPECT_GE(level("4_1").value("bestScore", 0), 1);
    EXPECT_EQ(level("4_2").value("unlocked", false), true) << road.slot.dump();
    EXPECT_EQ(level("4_2").value("completed", true), false);
}

TEST(MainRoadEndToEnd, AFreshSaveReachesTheMapWins4_1AndComesBackWith4_2Open) {
    testsupport::TempFolder folder("main-road");
    const Road road = PlayRoad(folder.Path(), "--frames 9000");
    ASSERT_EQ(road.run.status, 0) << road.run.output;
    EXPECT_EQ(road.run.output.find("Input script failed"), std::string::npos) << road.run.output;
    ExpectRoadTaken(road);
}

// The same road in a real window; the main menu, the map and the summary are kept as pictures
// under the build tree's test-artefacts folder.
TEST(MainRoadEndToEnd, TheSameRoadInARealWindowKeepsPicturesOfItsScreens) {
    if (!testsupport::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    testsupport::Xvfb server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    testsupport::TempFolder folder("main-road-window");
    const fs::path shots = fs::path(GAME_TEST_ARTEFACTS_DIR) / "main-road";
    fs::remove_all(shots);
    // A fixed frame time keeps the window's run the same as the headless one.
    const Road road =
        PlayRoad(folder.Path(), "--frames 4600 --fixed-dt 0.0333333 --width 1280 --height 720", "shots", server.Display());
    fs::create_directories(shots.parent_path());
    std::error_code kept;
    fs::copy(folder.Path() / "save" / "shots", shots, fs::copy_options::recursive, kept);
    ASSERT_EQ(road.run.status, 0) << road.run.output;
    EXPECT_EQ(road.run.output.find("running headless"), std::string::npos) << road.run.output;
    ExpectRoadTaken(road);

    std::vector<testsupport::PngImage> pictures;
    for (const char* name : {"main_menu.png", "map.png", "summary.png"}) {
        SCOPED_TRACE(name);
        pictures.emplace_back(shots / name);
        ASSERT_TRUE(pictures.back().Loaded()) << road.run.output;
        EXPECT_EQ(pictures.back().Width(), 1280);
        EXPECT_EQ(pictures.back().Height(), 720);
    }
    // Three different screens, none of them one flat colour.
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_GT(pictures[i].DistinctColours(16), 8u) << i;
        for (size_t j = i + 1; j < pictures.size(); ++j) EXPECT_GT(pictures[i].MeanDifference(pictures[j]), 10) << i << " " << j;
    }
}

}  // namespace
