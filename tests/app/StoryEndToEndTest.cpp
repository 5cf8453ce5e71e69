// The built game plays level 4_1 headless with its story: the intro from its story sheet,
// the gameplay with its tutorial completed by a scripted click, then the outro; the CSV log
// shows every step and the profile keeps the tutorial as seen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/SharedRuns.h"
#include "support/PngImage.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Find;
using testsupport::GameRun;
using testsupport::Has;
using testsupport::LogLines;
using testsupport::RunGame;

using testsupport::FileText;

// The event kinds a story sheet's rows make, by their keyword.
std::set<std::string> KindsOfSheet(const std::string& file) {
    static const std::map<std::string, std::string> kinds = {
        {"SCENE", "TOGGLE"}, {"TOGGLE", "TOGGLE"}, {"CAMERA", "CAMERA"}, {"FADEIN", "FADEIN"}, {"FADEOUT", "FADEOUT"},
        {"TEXT", "TEXT"},    {"SOUND", "SOUND"},   {"THEME", "THEME"},   {"VIDEO", "VIDEO"},   {"CUTSCENETEXT", "CUTSCENETEXT"},
        {"SPAWN", "SPAWN"},  {"ACT", "ACT"},       {"DIALOGUE", "ACT"},  {"DESPAWN", "DESPAWN"}, {"TELEPORT", "TELEPORT"},
    };
    const nlohmann::json sheet = nlohmann::json::parse(FileText(fs::path(GAME_TEST_DATA_DIR) / file));
    std::set<std::string> out;
    for (size_t i = 1; i < sheet["values"].size(); ++i) {
        std::string keyword = sheet["values"][i][0].get<std::string>();
        while (keyword.starts_with(".")) keyword.erase(0, 1);
        while (keyword.ends_with(".")) keyword.pop_back();
        if (auto it = kinds.find(keyword); it != kinds.end()) out.insert("Root::TimelineEvent" + it->second);
    }
    return out;
}

TEST(StoryEndToEnd, Level4_1PlaysItsIntroThenItsGameplayThenItsOutro) {
    const testsupport::Played road = testsupport::kLevel4_1Won.Read();
    ASSERT_EQ(road.run.status, 0) << road.run.output;
    const auto& lines = road.lines;

    // The intro: a cutscene whose timeline starts, plays each kind its sheet uses, and ends
    // before the gameplay starts.
    const size_t introStart = Find(lines, "CutsceneStarted");
    const size_t timelineStart = Find(lines, "Timeline started.", introStart);
    const size_t introEnd = Find(lines, "CutsceneFinished", timelineStart);
    const size_t gameplay = Find(lines, "GameplayStarted", introEnd);
    ASSERT_LT(introStart, lines.size());
    ASSERT_LT(timelineStart, lines.size());
    ASSERT_LT(introEnd, lines.size());
    ASSERT_LT(gameplay, lines.size()) << "the gameplay starts after the intro";
    EXPECT_EQ(Find(lines, "GameplayStarted"), gameplay) << "no gameplay before the intro ended";
    std::set<std::string> played;
    for (size_t i = timelineStart; i < introEnd; ++i)
        if (Has(lines[i], "Timeline event started.") && lines[i].size() >= 5) played.insert(lines[i][4]);
    for (const std::string& kind : KindsOfSheet("workshop_story/Intro 1.json")) EXPECT_TRUE(played.count(kind)) << kind;
    EXPECT_EQ(lines[introStart].back(), "4_1");

    // The gameplay shows the workshop's tutorial, which the click on completeButton ends.
    const size_t tutorial = Find(lines, "workshop_complete", gameplay);
    ASSERT_LT(tutorial, lines.size()) << "the tutorial shows in the gameplay";
    EXPECT_TRUE(Has(lines[tutorial], "Tutorial event finished."));

    // The level is won, then the outro plays as a cutscene of its own.
    const size_t won = Find(lines, "GameplayFinished", gameplay);
    const size_t outroStart = Find(lines, "CutsceneStarted", won);
    const size_t outroEnd = Find(lines, "CutsceneFinished", outroStart);
    ASSERT_LT(won, lines.size());
    ASSERT_LT(outroStart, lines.size()) << "the outro starts after the win";
    ASSERT_LT(outroEnd, lines.size()) << "the outro ends";
    std::set<std::string> outro;
    for (size_t i = outroStart; i < outroEnd; ++i)
        if (Has(lines[i], "Timeline event started.") && lines[i].size() >= 5) outro.insert(lines[i][4]);
    for (const std::string& kind : KindsOfSheet("workshop_story/Outro 1.json")) EXPECT_TRUE(outro.count(kind)) << kind;
    // Both were watched through, and say so once each.
    size_t watched = 0;
    for (const auto& line : lines) watched += Has(line, "Cutscene watched for the first time without skipping") ? 1 : 0;
    EXPECT_EQ(watched, 2u);

    // The profile keeps the tutorial as seen.
    const nlohmann::json& slot = road.slot;
    ASSERT_TRUE(slot.is_object());
    EXPECT_EQ(testsupport::SeenBesideFirstLooks(slot), nlohmann::json::array({"workshop_complete"}));
}

// Stopped in the middle of the intro, while Tom says his line: the screenshot shows both
// actors in their own colours and his speech bubble.
TEST(StoryEndToEnd, AScreenshotInTheMiddleOfTheIntroShowsTheActorsAndABubble) {
    testsupport::TempFolder folder("story-shot");
    fs::create_directories(folder.Path() / "save");
    const fs::path shot = folder.Path() / "intro.png";
    const GameRun run = RunGame(folder.Path(), "--level 4_1 --frames 960 --screenshot " + shot.string());
    ASSERT_EQ(run.status, 0) << run.output;
    // The run ended inside the intro, after the second line began.
    const auto lines = LogLines(folder.Path());
    const size_t start = Find(lines, "CutsceneStarted");
    ASSERT_LT(start, lines.size());
    EXPECT_EQ(Find(lines, "CutsceneFinished", start), lines.size()) << "the intro was over before the screenshot";
    size_t bubbles = 0;
    for (size_t i = start; i < lines.size(); ++i) bubbles += Has(lines[i], "ClickToContinuePopup") ? 1 : 0;
    EXPECT_GE(bubbles, 2u) << "the second line had not begun";

    const testsupport::PngImage image(shot);
    ASSERT_TRUE(image.Loaded()) << shot;
    const int shirtMia = image.CountNear({242, 115, 102}, 20);  // her red shirt
    const int shirtTom = image.CountNear({89, 158, 102}, 20);   // his green shirt
    const int bubble = image.CountNear({255, 255, 250}, 8);     // the bubble's white body
    EXPECT_GT(shirtMia, 300) << "Mia is not on screen";
    EXPECT_GT(shirtTom, 300) << "Tom is not on screen";
    EXPECT_GT(bubble, 5000) << "no speech bubble on screen";
}

}  // namespace
