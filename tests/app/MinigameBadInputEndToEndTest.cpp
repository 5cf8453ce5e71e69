// The café's levels played by the autoplay on broken minigame data: a trace with no valid pair,
// a drag-and-drop slot outside the popup's camera, a QTE with an empty sequence and a slider
// whose token starts off the grid. Each is reported when its run starts, and the level still
// plays to its end and is saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SceneBundles.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using testsupport::Played;

constexpr const char* kArgs = " --autoplay --seed 7 --fixed-dt 0.05 --frames 12000";

// The component of that type in a template's root.
nlohmann::json& Component(nlohmann::json& object, const std::string& type) {
    for (nlohmann::json& component : object["components"])
        if (component.value("type", "") == type) return component;
    throw std::runtime_error("no " + type);
}

// The sample data with the café's minigame templates broken, in its bundle.
fs::path BrokenMinigamesData(const fs::path& folder) {
    const fs::path data = folder / "data";
    fs::create_directories(folder);
    fs::copy(GAME_TEST_DATA_DIR, data, fs::copy_options::recursive);
    testsupport::EditSceneBundle(data, "1_cafe", [](const std::string& path, std::string& bytes) {
        if (path.rfind("templates/", 0) != 0) return;
        nlohmann::json object = nlohmann::json::parse(bytes);
        if (path == "templates/Minigame_Trace.json") {
            Component(object, "ROOT_MinigameTrace")["shapesData"] = nlohmann::json::array({nlohmann::json::object()});
        } else if (path == "templates/Minigame_DragAndDrop.json") {
            // The popup's camera is 10.24 units wide around the minigame.
            for (nlohmann::json& child : object["children"])
                if (child.value("name", "") == "Tray") child["transform"]["position"] = {9.0, -1.8, 0};
        } else if (path == "templates/Minigame_QTE.json") {
            Component(object, "MinigameQTE")["sequences"] = nlohmann::json::array({""});
        } else if (path == "templates/Minigame_Slider.json") {
            Component(object, "MinigameSlider")["PlayerSpawnPositionIndex"] = 99;
        } else {
            return;
        }
        bytes = object.dump();
    });
    return data;
}

const testsupport::SharedRun kBroken1_1{"BrokenMinigames1_1", std::string("--level 1_1") + kArgs, {}, BrokenMinigamesData};
const testsupport::SharedRun kBroken1_2{"BrokenMinigames1_2", std::string("--level 1_2") + kArgs, {}, BrokenMinigamesData};
const testsupport::SharedRun kBroken1_3{"BrokenMinigames1_3", std::string("--level 1_3") + kArgs, {}, BrokenMinigamesData};

TEST(SharedRun, BrokenMinigames1_1) { ASSERT_FALSE(kBroken1_1.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, BrokenMinigames1_2) { ASSERT_FALSE(kBroken1_2.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, BrokenMinigames1_3) { ASSERT_FALSE(kBroken1_3.Play().lines.empty()) << "the game logged nothing"; }

struct Broken {
    const char* level;
    const testsupport::SharedRun* run;
    const char* minigame;  // the object whose template is broken
    const char* report;    // what its start says of it
};

const Broken kBroken[] = {
    {"1_1", &kBroken1_1, "Minigame_Trace", "There are no valid object in shapesData to use in Minigame_Trace!"},
    {"1_1", &kBroken1_1, "Minigame_DragAndDrop",
     "MinigameDragAndDrop:Minigame_DragAndDrop - Slot Tray is too close to minigame boundaries! It will not be used!"},
    {"1_2", &kBroken1_2, "Minigame_QTE", "MinigameQTE:Minigame_QTE - the sequence is empty; the run ends unplayed"},
    {"1_3", &kBroken1_3, "Minigame_Slider", "MinigameSlider:Minigame_Slider - Spawn index 99 is off the grid of 30 cells"},
};

class MinigameBadInputEndToEnd : public ::testing::TestWithParam<Broken> {
protected:
    void SetUp() override { played_ = GetParam().run->Read(); }
    Played played_;
};

TEST_P(MinigameBadInputEndToEnd, TheBrokenMinigameIsReportedAndTheLevelStillEnds) {
    ASSERT_EQ(played_.run.status, 0) << played_.run.output;
    const auto& lines = played_.lines;
    const size_t started = FindLine(lines, {"MinigameStarted", "Minigame", GetParam().minigame});
    ASSERT_LT(started, lines.size()) << GetParam().minigame << " never started";
    EXPECT_NE(played_.run.output.find(GetParam().report), std::string::npos) << played_.run.output;
    const size_t end = FindLine(lines, {"Level complete.", GetParam().level});
    EXPECT_LT(started, end) << "no level end after the broken run; the log ends:\n" << testsupport::Tail(lines);
    const nlohmann::json record = testsupport::LevelRecord(played_.slot, GetParam().level);
    EXPECT_TRUE(testsupport::Flag(record, "completed")) << record.dump();
}

INSTANTIATE_TEST_SUITE_P(Runs, MinigameBadInputEndToEnd, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.minigame); });

}  // namespace
