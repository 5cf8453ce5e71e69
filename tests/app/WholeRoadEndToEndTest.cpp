// The whole story on a fresh save, against a content server started by the run: the autoplay
// plays every story level from 4_1 to the harbour's last day, the script answers the fresh
// save's questions and ends each merge level (a mechanic the autoplay does not play) with the
// debug jump to its outro. Episode 2's pack comes when its first level is played, and the last
// level's outro earns the festival poster; past the last level the autoplay ends on the map.
// There the player opens the last level again and leaves it through its summary, which leads
// to the game's outro and the credits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/HttpTestServer.h"
#include "support/SharedRun.h"
#include "support/TimelineKeywordKinds.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

const std::string kRequests = "requests.txt";

// Waits at most `minutes` for a piece the merge level starts with, taps it (a tap only shows
// what the piece is), then jumps to the level's outro.
std::string EndMergeLevel(const std::string& piece, int minutes) {
    std::string lines;
    for (int i = 0; i < minutes; ++i) lines += "click-if " + piece + " 60\n";
    return lines + "wait 1\nkey O\nwait 15\n";
}

// The autoplay closes the last level's summary and goes to the map, so the game's end is
// reached as a player reaches it: from the map, the last level again, its summary's continue.
// The last level's button is open only on the map after the road; until then each look waits a
// minute and passes, and once the map is up (and its tutorials are tapped through) each opens
// and closes the briefing at once. Played through this time, the outro hands over the harbour
// master's badge, which is claimed.
std::string PlayTheLastLevelAgainFromTheMap(int minutes) {
    std::string lines;
    // The map's tutorials after the festival: the tip on the last day's button ends with the
    // look's own tap; the panel and the harbour's marker after it each end on a tap anywhere.
    // A tap meant for them can land in the road's last outro instead and hurry it on to its
    // reward, which holds the clock until it is claimed.
    for (int i = 0; i < minutes; ++i)
        lines += "click-if LevelButton_5_3 60\nclick-if Blocker 1\nclick-if Blocker 1\nclick-if BriefingCloseButton 1\n"
                 "click-if ClaimButton 1\n";
    return lines +
           "click LevelButton_5_3\nclick BriefingPlayButton\nclick-if SkipButton 15\nwait 3\nkey O\n"
           "click-if ClaimButton 20\nclick SummaryContinueButton\nwait 60\n";
}

// The orchard's three levels: 2_1 after the café, 2_2 right after it, 2_3 after the arena's
// first two; each by a piece of its opening board in a column only its board has.
const std::string kScript = std::string(testsupport::kFreshSavePreamble) + EndMergeLevel("NORMAL_Node [0, 0]", 15) +
                            EndMergeLevel("NORMAL_Node [5, 1]", 15) + EndMergeLevel("NORMAL_Node [6, 0]", 15) +
                            PlayTheLastLevelAgainFromTheMap(25);
// Seed 7: on seed 3 the autoplay loses the arena's last duel and the retry question waits.
// About 1,100 s of game time for the road, up to a minute for the map's tutorials and two
// minutes for the game's end; the frames leave two minutes more.
const std::string kArgs = "--autoplay-levels 1-14 --seed 7 --fixed-dt 0.05 --frames 28700";

// The server lives only while the run plays, so the run is made with its address here; the
// readers read the folder it left, the server's requests among it.
TEST(SharedRun, WholeRoad) {
    testsupport::HttpTestServer server(fs::path(GAME_TEST_DATA_DIR) / "packs");
    const testsupport::SharedRun run{"WholeRoad", kArgs + " --content-url " + server.BaseUrl(), kScript};
    ASSERT_FALSE(run.Play().lines.empty()) << "the game logged nothing";
    std::ofstream requests(run.Folder() / kRequests);
    for (const std::string& path : server.RequestedPaths()) requests << path << "\n";
}

Played Read() { return testsupport::SharedRun{"WholeRoad", kArgs, kScript}.Read(); }

std::vector<std::string> Requests() {
    std::vector<std::string> out;
    std::istringstream text(testsupport::FileText(testsupport::SharedRunFolder("WholeRoad") / kRequests));
    for (std::string line; std::getline(text, line);) out.push_back(line);
    return out;
}

// The story levels numbered 1 to 14, in the order the story plays them.
std::vector<std::string> StoryRoad() {
    std::ifstream file(fs::path(GAME_TEST_DATA_DIR) / "main/StoryLevels.json");
    const nlohmann::json values = nlohmann::json::parse(file).at("values");
    const auto& header = values.at(0);
    const size_t level = std::find(header.begin(), header.end(), "#level") - header.begin();
    const size_t number = std::find(header.begin(), header.end(), "#number") - header.begin();
    std::vector<std::pair<int, std::string>> numbered;
    for (size_t i = 1; i < values.size(); ++i) {
        const int n = std::stoi(values[i].at(number).get<std::string>());
        if (n >= 1 && n <= 14) numbered.emplace_back(n, values[i].at(level).get<std::string>());
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::string> road;
    for (const auto& [n, id] : numbered) road.push_back(id);
    return road;
}

std::string Errors(const std::vector<LogLine>& lines) {
    std::string errors;
    for (const LogLine& line : lines)
        if (line.size() > 2 && line[1] == "Error") errors += line[2] + "\n";
    return errors;
}

// The road's warnings, but those of the older forms the sample keeps on purpose so that they
// are played (the obsolete keywords and the go-to minigame's walk parameters).
std::string Warnings(const std::vector<LogLine>& lines) {
    const std::string deliberate[] = {"You are using obsolete way of setting timeline params: ", " is obsolete. Use "};
    std::string warnings;
    for (const LogLine& line : lines)
        if (line.size() > 2 && line[1] == "Warning" &&
            std::none_of(std::begin(deliberate), std::end(deliberate),
                         [&](const std::string& kind) { return line[2].find(kind) != std::string::npos; }))
            warnings += line[2] + "\n";
    return warnings;
}

TEST(WholeRoadEndToEnd, EveryStoryLevelCompletesInTheStoryOrderWithNoErrorLine) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const std::vector<std::string> road = StoryRoad();
    ASSERT_EQ(road.size(), 14u);
    EXPECT_EQ(road.front(), "4_1");
    EXPECT_EQ(road.back(), "5_3");
    size_t at = 0;
    for (const std::string& level : road) {
        const size_t done = FindLine(lines, {"Level complete.", level, "True"}, at);
        ASSERT_LT(done, lines.size()) << level << " did not complete after the one before\n" << testsupport::Tail(lines);
        at = done + 1;
    }
    EXPECT_EQ(Errors(lines), "");
    // Two togglables of a name, a sheet row that is a heading, an empty sheet: content faults.
    EXPECT_EQ(Warnings(lines), "");
    EXPECT_EQ(played.run.output.find("Input script failed"), std::string::npos);
}

// Episode 2's pack is fetched once, between the first episode's last level and the harbour's
// first, under the download popup; its level is then prepared from that episode's bundles.
TEST(WholeRoadEndToEnd, EpisodeTwosPackIsDownloadedOnceWhenItsFirstLevelIsPlayed) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<std::string> requests = Requests();
    ASSERT_FALSE(requests.empty()) << "the run was not played against its server";
    for (const char* bundle : {"/ep2_pack/ab_ep2", "/ep2_pack/ab_scene_5_harbour"})
        EXPECT_EQ(std::count(requests.begin(), requests.end(), bundle), 1) << bundle;

    const std::vector<LogLine>& lines = played.lines;
    const size_t lastOfFirst = FindLine(lines, {"Level complete.", "3_3", "True"});
    ASSERT_LT(lastOfFirst, lines.size());
    const size_t shown = FindLine(lines, {"Popup show.", "DownloadManagerPopup"}, lastOfFirst);
    const size_t hidden = FindLine(lines, {"Popup hide.", "DownloadManagerPopup"}, shown);
    const size_t harbour = FindLine(lines, {"Level started", "5_1"}, hidden);
    EXPECT_LT(shown, lines.size()) << "no download popup after the first episode";
    EXPECT_LT(harbour, lines.size()) << "the harbour did not start after the download";

    const std::string& out = played.run.output;
    const size_t download = out.find("Trying to download AssetBundles for ep2");
    ASSERT_NE(download, std::string::npos) << out;
    EXPECT_NE(out.find("Tags ep2_pack, ep2_pack download success", download), std::string::npos);
    EXPECT_NE(out.find("GetBundleRequestForNonScene - nonSceneId - ep2", download), std::string::npos)
        << "the harbour's content was not prepared from the second episode";
    for (const char* bundle : {"ab_ep2", "ab_scene_5_harbour"}) {
        const fs::path kept = testsupport::SharedRunFolder("WholeRoad") / "save/packs/ep2_pack" / bundle;
        EXPECT_EQ(testsupport::FileText(kept), testsupport::FileText(fs::path(GAME_TEST_DATA_DIR) / "packs/ep2_pack" / bundle))
            << bundle;
    }
}

// The last level's outro earns the festival poster; the autoplay, past the last level, ends
// the road on the map.
TEST(WholeRoadEndToEnd, TheLastLevelsOutroEarnsTheFestivalPosterAndTheRoadEndsOnTheMap) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t last = FindLine(lines, {"Level complete.", "5_3", "True"});
    ASSERT_LT(last, lines.size());
    const size_t outro = FindLine(lines, {"CutsceneStarted", "5_3"}, last);
    const size_t poster = FindLine(lines, {"Story achievement unlocked", "storyPoster_festival"}, outro);
    const size_t finished = FindLine(lines, {"Level Finished", "5_3"}, poster);
    EXPECT_LT(poster, lines.size()) << testsupport::Tail(lines);
    const size_t map = FindLine(lines, {"Menu shown", "MapMenu"}, finished);
    EXPECT_LT(map, lines.size()) << testsupport::Tail(lines);
    EXPECT_EQ(FindLine(lines, {"Level started"}, finished), FindLine(lines, {"Level started", "5_3"}, map))
        << "the next level is the player's, from the map";
    EXPECT_EQ(FindLine(lines, {"Story achievement unlocked"}, poster + 1), lines.size()) << "the poster is earned once";
}

// From the map the player plays the last level again; its summary's continue leads to the
// game's outro, the credits, and then the main menu.
TEST(WholeRoadEndToEnd, TheLastLevelPlayedAgainFromTheMapLeadsToTheGameOutroThenTheCredits) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t roadEnd = FindLine(lines, {"Menu shown", "MapMenu"}, FindLine(lines, {"Level complete.", "5_3", "True"}));
    ASSERT_LT(roadEnd, lines.size()) << testsupport::Tail(lines);
    size_t at = roadEnd;
    const std::vector<std::vector<std::string>> end = {
        {"Button clicked", "LevelButton_5_3"}, {"Button clicked", "BriefingPlayButton"}, {"Level started", "5_3"},
        {"Level complete.", "5_3"},           {"Button clicked", "SummaryContinueButton"}, {"CutsceneStarted", "Outro"},
        {"CutsceneFinished", "Outro"},        {"Credits Started"},  {"CutsceneStarted", "Credits"},
        {"Credits Finished"},                 {"Menu shown", "MainMenuRoot"}};
    for (const auto& step : end) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, lines.size()) << step[0] << " " << (step.size() > 1 ? step[1] : "") << "\n"
                                       << testsupport::Tail(lines);
        at = found + 1;
    }
    EXPECT_EQ(FindLine(lines, {"Menu shown", "MapMenu"}, at), lines.size()) << "the credits at the game's end lead to the main menu";
    EXPECT_EQ(Errors(lines), "");
}

// Every keyword of the base and the time-management tables plays somewhere on the road: a
// "Timeline event started." line names the kind its rows make. Keywords that make one kind
// (ACT, DIALOGUE and ACT_R, for one) are told apart by no line of the log. The tutorial
// question and hints are played in the harbour's gameplay scripts, which the autoplay plays
// (it answers the question no and taps the hints through), and the festival film opens the
// last outro before the autoplay's skip.
TEST(WholeRoadEndToEnd, EveryTimelineKeywordOfTheBaseAndTimeManagementTablesPlaysOnTheRoad) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    std::set<std::string> started;
    for (const LogLine& line : played.lines)
        if (line.size() >= 5 && line[2] == "Timeline event started.") started.insert(line[4]);
    const testsupport::TimelineKeywordKinds& kinds = testsupport::KeywordKinds();
    for (const auto* table : {&kinds.base, &kinds.timeManagement})
        for (const auto& [keyword, kind] : *table) EXPECT_TRUE(started.contains(kind)) << keyword << " (" << kind << ")";
}

// The map, first seen past the last level, offers the harbour's chapter: its picture turns
// from the first chapter's, which its scene is drawn with, to the harbour's, once.
TEST(WholeRoadEndToEnd, TheMapPastTheRoadChangesToTheHarboursChapterOnce) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t map = FindLine(lines, {"Menu shown", "MapMenu"}, FindLine(lines, {"Level complete.", "5_3", "True"}));
    ASSERT_LT(map, lines.size()) << testsupport::Tail(lines);
    EXPECT_EQ(FindLine(lines, {"Map chapter changed."}), FindLine(lines, {"Map chapter changed.", "ch1", "ch3"}, map));
    const size_t changed = FindLine(lines, {"Map chapter changed."});
    ASSERT_LT(changed, lines.size()) << testsupport::Tail(lines);
    EXPECT_EQ(FindLine(lines, {"Map chapter changed."}, changed + 1), lines.size()) << "changed twice";
}

// --- The first-look tutorials: each core trigger the road raises starts its row on the first
// raise its conditions allow, and the row is told once.
struct FirstLook {
    std::string id;
    std::vector<std::string> after;    // the road's point from which the trigger counts
    std::vector<std::string> trigger;  // the log line of the raise that starts the row
    std::vector<std::string> before;   // a line the row is told before, when the raise logs none
};

TEST(WholeRoadEndToEnd, EachFirstLookStartsOnTheFirstRaiseOfItsTriggerItsConditionsAllow) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const std::vector<FirstLook> looks = {
        {"first_look_content", {}, {"Content loaded."}},
        {"first_look_popup", {}, {"Popup show.", "PrivacyPolicyPopup"}},
        {"first_look_menu", {}, {"Menu shown", "Menu"}},
        {"first_look_cafe", {"Level started", "1_1"}, {"Item enabled: ", "1_cafe"}},
        {"first_look_minigame", {"Level started", "1_1"}, {"MinigameStarted", "Minigame"}},
        {"first_look_objective", {"Level started", "1_2"}, {"Objective opened"}},
        // The autoplay shows the map only past the last level.
        // The map's start is logged by its content load, then the map is loaded, then shown.
        {"first_look_map", {"Level complete.", "5_3"}, {"Content loaded."}, {"Menu shown", "MapMenu"}},
        {"first_look_marker", {"Level complete.", "5_3"}, {"Marker name / State"}},
        {"first_look_score", {"Level complete.", "5_3"}, {"Popup show.", "NavbarPopup"}},
    };
    for (const FirstLook& look : looks) {
        SCOPED_TRACE(look.id);
        const size_t from = look.after.empty() ? 0 : FindLine(lines, look.after);
        ASSERT_LT(from, lines.size());
        const size_t raised = FindLine(lines, look.trigger, from);
        const size_t told = FindLine(lines, {"Tutorial event finished.", "TutorialId", look.id});
        ASSERT_LT(told, lines.size()) << testsupport::Tail(lines);
        EXPECT_LT(raised, told) << "told before its trigger";
        EXPECT_GT(FindLine(lines, look.trigger, raised + 1), told) << "not on the first raise";
        if (!look.before.empty()) {
            EXPECT_LT(told, FindLine(lines, look.before, raised));
        }
        EXPECT_EQ(FindLine(lines, {"Tutorial event finished.", "TutorialId", look.id}, told + 1), lines.size()) << "twice";
    }
    // Nothing in the game raises the menu transition's end, so its row never starts.
    EXPECT_EQ(FindLine(lines, {"Tutorial event finished.", "TutorialId", "first_look_transition"}), lines.size());
}

// --- Every tutorial kind the sheets use is played: a "Tutorial event finished." line of one of
// its rows, in the run where that kind plays. The kinds are read from the sample's sheets, so a
// kind a sheet starts to use needs a run here.

// The workshop's first level played again from the map after a new player's win: its replay
// rows (the score, the retry, the button block) each end on a tap anywhere.
const testsupport::SharedRun kWorkshopReplay{
    "WorkshopReplay", "--frames 9600 --width 1280 --height 640",
    std::string(testsupport::kFreshSavePreamble) + "click PlayButton\n" + testsupport::kFreshSavePreamble +
        "click completeButton\nclick-if SummaryContinueButton 20\nwait 3\n"
        "click LocationMarker_4\nclick LevelButton_4_1\nclick BriefingPlayButton\nclick-if SkipButton 15\n"
        "click-if Blocker 10\nclick-if Blocker 10\nclick-if Blocker 10\n"
        "click completeButton\nclick-if SummaryContinueButton 20\nwait 3\n"};
TEST(SharedRun, WorkshopReplay) { ASSERT_FALSE(kWorkshopReplay.Play().lines.empty()) << "the game logged nothing"; }

// Each row of every Tutorials sheet of the sample: its id and its kind (the type before "(").
std::vector<std::pair<std::string, std::string>> SheetTutorials() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& folder : fs::directory_iterator(GAME_TEST_DATA_DIR)) {
        const fs::path sheet = folder.path() / "Tutorials.json";
        if (!fs::exists(sheet)) continue;
        std::ifstream file(sheet);
        const nlohmann::json values = nlohmann::json::parse(file).at("values");
        const auto& header = values.at(0);
        const size_t id = std::find(header.begin(), header.end(), "#uniqueId") - header.begin();
        const size_t type = std::find(header.begin(), header.end(), "#tutorialId") - header.begin();
        for (size_t i = 1; i < values.size(); ++i) {
            const std::string cell = values[i].at(type).get<std::string>();
            rows.emplace_back(values[i].at(id).get<std::string>(), cell.substr(0, cell.find('(')));
        }
    }
    return rows;
}

TEST(WholeRoadEndToEnd, EveryTutorialKindTheSheetsUseFinishesInTheRunWhereItPlays) {
    struct KindRun {
        const char* kind;
        const char* run;
    };
    const std::vector<KindRun> runs = {
        {"tut_TutorialDummy", "WholeRoad"},      {"tut_PointOnElement", "WholeRoad"},
        {"tut_ShowElementOnOrder", "WholeRoad"}, {"tut_Minigame", "WholeRoad"},
        {"tut_ShowSceneObject", "WholeRoad"},    {"tut_ClosePopup", "WholeRoad"},
        {"tut_ShowMarker", "WholeRoad"},         {"tut_ShowOnPopup", "WholeRoad"},
        {"tut_ShowUIElement", "WorkshopReplay"}, {"tut_PointOnExactElement", "WorkshopReplay"},
        {"tut_TutorialButtonBlock", "WorkshopReplay"},
    };
    const Played road = Read();
    const Played replay = kWorkshopReplay.Read();
    ASSERT_EQ(road.run.status, 0) << road.run.output;
    ASSERT_EQ(replay.run.status, 0) << replay.run.output;
    const std::vector<std::pair<std::string, std::string>> rows = SheetTutorials();
    std::vector<std::string> kinds;
    for (const auto& [id, kind] : rows)
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    ASSERT_GE(kinds.size(), 10u) << "the sheets were not read";
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        const auto where = std::find_if(runs.begin(), runs.end(), [&](const KindRun& r) { return kind == r.kind; });
        ASSERT_NE(where, runs.end()) << "no run plays this kind: name the one where it plays";
        const std::vector<LogLine>& lines = std::string(where->run) == "WholeRoad" ? road.lines : replay.lines;
        std::string ids;
        bool finished = false;
        for (const auto& [id, rowKind] : rows) {
            if (rowKind != kind) continue;
            ids += id + " ";
            finished = finished || FindLine(lines, {"Tutorial event finished.", "TutorialId", id}) < lines.size();
        }
        EXPECT_TRUE(finished) << "none of " << ids << "finished in " << where->run;
    }
    EXPECT_EQ(replay.run.output.find("Input script failed"), std::string::npos) << replay.run.output;
}

}  // namespace
