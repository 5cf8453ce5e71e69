// The whole story on a fresh save, against a content server started by the run: the autoplay
// plays every story level from 4_1 to the harbour's last day, the script answers the fresh
// save's questions and ends each merge level (a mechanic the autoplay does not play) with the
// debug jump to its outro. Episode 2's pack comes when its first level is played, and the last
// level's outro earns the festival poster; past the last level the autoplay ends on the map.
// There the player opens the last level again and leaves it through its summary, which leads
// to the game's outro and the credits. Before that, from the map, the player plays the
// workshop's first day again (its replay tips) and opens the collectibles and the posters.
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
    // Before the last day, the workshop's first day again: its three replay tips end on a tap
    // anywhere each, and the day is finished by its button. Back on the map the player buys the
    // lantern in the collectibles, which unlocks the tea table, looks at the posters and comes
    // back, then picks the harbour again for its last day.
    lines += "click LocationMarker_4\nclick LevelButton_4_1\nclick BriefingPlayButton\nclick-if SkipButton 15\n"
             "click-if Blocker 10\nclick-if Blocker 10\nclick-if Blocker 10\nclick completeButton\n"
             "click-if SummaryContinueButton 20\nwait 3\n"
             "click CollectiblesButton\nclick lantern_tap\nclick PurchaseConfirmButton\nwait 1\nclick StoryAchievementsButton\n"
             "wait 3\nclick BackButton\nwait 2\nclick CollectiblesBackButton\nwait 2\nclick LocationMarker_5\n";
    return lines +
           "click LevelButton_5_3\nclick BriefingPlayButton\nclick-if SkipButton 15\nwait 3\nkey O\n"
           "click-if ClaimButton 20\nclick SummaryContinueButton\nwait 60\n";
}

// Late in the harbour's first day four quick taps on the tea urn ask Mia for one tea more than
// her tray holds (the autoplay never does). The road is played on a fixed frame time and seed,
// so the wait after the orchard's last level lands in the same late hour of that day each run.
const std::string kOneTeaTooMany = "wait 110\nclick-if TeaUrn 3\nclick-if TeaUrn 3\nclick-if TeaUrn 3\nclick-if TeaUrn 3\n";

// The orchard's three levels: 2_1 after the café, 2_2 right after it, 2_3 after the arena's
// first two; each by a piece of its opening board in a column only its board has.
const std::string kScript = std::string(testsupport::kFreshSavePreamble) + EndMergeLevel("NORMAL_Node [0, 0]", 15) +
                            EndMergeLevel("NORMAL_Node [5, 1]", 15) + EndMergeLevel("NORMAL_Node [6, 0]", 15) +
                            kOneTeaTooMany + PlayTheLastLevelAgainFromTheMap(25);
// Seed 7: on seed 3 the autoplay loses the arena's last duel and the retry question waits.
// About 1,100 s of game time for the road, up to a minute for the map's tutorials, under a
// minute for the first day again and the collectibles, and two minutes for the game's end; the
// frames end a little after the credits (loading screens take frames too).
const std::string kArgs = "--autoplay-levels 1-14 --seed 7 --fixed-dt 0.05 --frames 30600";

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
    const size_t next = FindLine(lines, {"Level started"}, finished);
    EXPECT_LT(map, next);
    EXPECT_LT(FindLine(lines, {"Button clicked", "BriefingPlayButton"}, map), next) << "the next level is the player's, from the map";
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

// From the map past the road, before the last day again: the workshop's first day, whose
// replay tips (the score, the retry, the button block) play in the order their triggers chain
// them, inside the day; the first day's own tip on the finish button stays away, as the day is
// already won. Back on the map the collectibles' purchase unlocks the tea table and the posters
// open and close; then the harbour's last day is picked again.
TEST(WholeRoadEndToEnd, TheFirstDayReplayedFromTheMapShowsItsReplayTipsThenTheCollectiblesOpen) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    size_t at = FindLine(lines, {"Menu shown", "MapMenu"}, FindLine(lines, {"Level complete.", "5_3", "True"}));
    ASSERT_LT(at, lines.size()) << testsupport::Tail(lines);
    const std::vector<std::vector<std::string>> steps = {
        {"Button clicked", "LocationMarker_4"},
        {"Button clicked", "LevelButton_4_1"},
        {"Button clicked", "BriefingPlayButton"},
        {"Level started", "4_1"},
        {"GameplayStarted", "4_1"},
        {"Tutorial event finished.", "TutorialId", "workshop_replay_hud"},
        {"Tutorial event finished.", "TutorialId", "workshop_replay_fail"},
        {"Tutorial event finished.", "TutorialId", "workshop_replay_block"},
        {"Level complete.", "4_1", "False"},
        {"Level Finished", "4_1"},
        {"Menu shown", "MapMenu"},
        {"Button clicked", "CollectiblesButton"},
        {"Tutorial event finished.", "TutorialId", "first_look_collectibles"},
        {"Collectible unoked", "tea_table"},
        {"Collectible purchased", "collectible_lantern"},
        {"Button clicked", "StoryAchievementsButton"},
        {"Tutorial event finished.", "TutorialId", "first_look_story_achievements"},
        {"Button clicked", "CollectiblesBackButton"},
        {"Menu shown", "MapMenu"},
        {"Level started", "5_3"},
    };
    for (const auto& step : steps) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, lines.size()) << step[0] << " " << step.back() << "\n" << testsupport::Tail(lines);
        at = found + 1;
    }
    EXPECT_EQ(FindLine(lines, {"Tutorial event finished.", "TutorialId", "workshop_complete"}), lines.size())
        << "the first day's finish tip on a day already won";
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
        // The collectibles and the posters are first opened from the map past the road.
        {"first_look_collectibles", {"Level complete.", "5_3"}, {"Button clicked", "CollectiblesButton"}, {"Menu shown", "CollectiblesMenu"}},
        {"first_look_unlock", {"Level complete.", "5_3"}, {"Collectible unoked", "tea_table"}},
        {"first_look_purchase", {"Level complete.", "5_3"}, {"Collectible purchased", "collectible_lantern"}},
        {"first_look_story_achievements", {"Level complete.", "5_3"}, {"Button clicked", "StoryAchievementsButton"},
         {"Menu shown", "StoryAchievementsMenu"}},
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

// --- The sample's Tutorials sheets against the road: every kind, trigger and condition they
// use plays on it. The sheets are read here, so a row a sheet adds or drops changes what is
// asked of the road.

// One row of a Tutorials sheet: its id, its kind (the type before "("), its trigger's name
// (before "("), its first object to select (before "(") and its condition entries.
struct SheetRow {
    std::string id, kind, trigger, object;
    std::vector<std::string> conditions;
};

std::string BeforeBracket(const std::string& cell) { return cell.substr(0, cell.find('(')); }

std::vector<SheetRow> SheetRows() {
    std::vector<SheetRow> rows;
    for (const auto& folder : fs::directory_iterator(GAME_TEST_DATA_DIR)) {
        const fs::path sheet = folder.path() / "Tutorials.json";
        if (!fs::exists(sheet)) continue;
        std::ifstream file(sheet);
        const nlohmann::json values = nlohmann::json::parse(file).at("values");
        const auto& header = values.at(0);
        auto column = [&](const char* name) { return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin()); };
        auto cell = [&](const nlohmann::json& row, size_t at) { return at < row.size() ? row[at].get<std::string>() : std::string(); };
        for (size_t i = 1; i < values.size(); ++i) {
            const nlohmann::json& row = values[i];
            SheetRow out{cell(row, column("#uniqueId")), BeforeBracket(cell(row, column("#tutorialId"))),
                         BeforeBracket(cell(row, column("#triggerEvent"))), BeforeBracket(cell(row, column("#objectToSelect"))), {}};
            std::istringstream entries(cell(row, column("#conditions")));
            for (std::string entry; entries >> entry;) out.conditions.push_back(entry);
            rows.push_back(out);
        }
    }
    return rows;
}

// The first line that tells the row finished; lines.size() when none does.
size_t Told(const std::vector<LogLine>& lines, const std::string& id) {
    return FindLine(lines, {"Tutorial event finished.", "TutorialId", id});
}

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

// A player who won the first day by its button: its tip shows on that day only, and the replay
// from the map brings the three replay tips, in their chain's order, inside the replayed day.
TEST(WholeRoadEndToEnd, TheFirstDayReplayedFromTheMapAfterAPlayersWinShowsTheReplayTipsInOrder) {
    const Played replay = kWorkshopReplay.Read();
    ASSERT_EQ(replay.run.status, 0) << replay.run.output;
    const std::vector<LogLine>& lines = replay.lines;
    const size_t first = FindLine(lines, {"Level started", "4_1"});
    const size_t again = FindLine(lines, {"Level started", "4_1"}, first + 1);
    ASSERT_LT(again, lines.size()) << testsupport::Tail(lines);
    const size_t tip = Told(lines, "workshop_complete");
    EXPECT_LT(first, tip);
    EXPECT_LT(tip, again) << "the finish tip belongs to the first day";
    EXPECT_EQ(FindLine(lines, {"Tutorial event finished.", "TutorialId", "workshop_complete"}, tip + 1), lines.size());
    size_t at = again;
    for (const char* id : {"workshop_replay_hud", "workshop_replay_fail", "workshop_replay_block"}) {
        const size_t told = FindLine(lines, {"Tutorial event finished.", "TutorialId", id}, at);
        ASSERT_LT(told, lines.size()) << id << "\n" << testsupport::Tail(lines);
        at = told + 1;
    }
    EXPECT_LT(at, FindLine(lines, {"Level complete.", "4_1"}, again)) << "told after the replayed day was won";
    EXPECT_EQ(replay.run.output.find("Input script failed"), std::string::npos) << replay.run.output;
}

// Every tutorial kind the sheets use is played on the road: a "Tutorial event finished." line
// of one of its rows.
TEST(WholeRoadEndToEnd, EveryTutorialKindTheSheetsUseFinishesOnTheRoad) {
    const Played road = Read();
    ASSERT_EQ(road.run.status, 0) << road.run.output;
    const std::vector<SheetRow> rows = SheetRows();
    std::vector<std::string> kinds;
    for (const SheetRow& row : rows)
        if (std::find(kinds.begin(), kinds.end(), row.kind) == kinds.end()) kinds.push_back(row.kind);
    ASSERT_GE(kinds.size(), 11u) << "the sheets were not read";
    for (const std::string& kind : kinds) {
        std::string ids;
        bool finished = false;
        for (const SheetRow& row : rows) {
            if (row.kind != kind) continue;
            ids += row.id + " ";
            finished = finished || Told(road.lines, row.id) < road.lines.size();
        }
        EXPECT_TRUE(finished) << kind << ": none of " << ids << "finished on the road";
    }
}

// Every trigger the game's tutorials know, the core's and the time-management mechanic's,
// with the log line of the event that raises it (none when the raise logs no line of its own),
// and whether that line names the row's first object to select.
struct TriggerRaise {
    const char* name;
    std::vector<std::string> raise;
    bool namesObject = false;
};

const std::vector<TriggerRaise>& RaisedTriggers() {
    static const std::vector<TriggerRaise> triggers = {
        {"GameplayStarted", {"GameplayStarted"}},
        {"ContentLoaded", {"Content loaded."}},
        {"MinigameStarted", {"MinigameStarted"}},
        {"TutorialFinished", {"Tutorial event finished."}},
        // The map's start is logged by its content load.
        {"MapLoaded", {"Content loaded."}},
        {"LocationMarkerStateShown", {"Marker name / State"}},
        {"CollectiblePurchased", {"Collectible purchased"}},
        {"MenuShown", {"Menu shown", "Menu"}},
        {"PopupShow", {"Popup show."}},
        {"CollectibleUnlocked", {"Collectible unoked"}},
        {"NavbarScoreAnimationEnded", {"Popup show.", "NavbarPopup"}},
        {"CollectiblesLoaded", {"Button clicked", "CollectiblesButton"}},
        {"TogglableEnabled", {"Item enabled: "}},
        {"StoryAchievementsLoaded", {"Button clicked", "StoryAchievementsButton"}},
        {"PopupClose", {"Popup hide."}, true},
        {"ObjectiveOpened", {"Objective opened"}},
        {"NewItemShown", {"New Item shown"}, true},
        {"CustomerPaid", {}},
        {"CleanEvent", {"CleanableEventStarted"}, true},
        {"OnCookerDone", {"Cooker changed state.", "Done"}, true},
        {"CustomersSatisfactionBelow", {"Customer hearts changed: "}},
        {"InventoryFull", {"Inventory Full"}},
        {"StockerChangedCount", {"Stocker decrement:"}},
        {"CritterShowed", {"Critter showed"}},
        {"ItemPicked", {"Operative picked item."}, true},
        {"OnCustomerCheckout", {"Customer checked out."}},
        {"OnOrderServed", {"Order complete."}},
        {"OrderShown", {"Order was shown"}},
        {"OnCookerStartCooking", {"Cooker changed state.", "Cooking"}, true},
    };
    return triggers;
}

// Nothing in the game raises these two (the scene transition's end, the time-management
// transition animation's end), so no row of theirs may start.
const char* const kNeverRaised[] = {"MenuTransitionEnded", "MLTransitionAnimationEnded"};

TEST(WholeRoadEndToEnd, EveryTriggerIsUsedBySomeSheetRowThatStartsOnTheRoadAfterItsRaise) {
    const Played road = Read();
    ASSERT_EQ(road.run.status, 0) << road.run.output;
    const std::vector<LogLine>& lines = road.lines;
    const std::vector<SheetRow> rows = SheetRows();
    ASSERT_FALSE(rows.empty()) << "the sheets were not read";
    for (const SheetRow& row : rows) {
        const bool known = std::any_of(RaisedTriggers().begin(), RaisedTriggers().end(),
                                       [&](const TriggerRaise& t) { return row.trigger == t.name; }) ||
                           std::find(std::begin(kNeverRaised), std::end(kNeverRaised), row.trigger) != std::end(kNeverRaised);
        EXPECT_TRUE(known) << row.id << ": no tutorial trigger is called \"" << row.trigger << "\"";
    }
    for (const TriggerRaise& trigger : RaisedTriggers()) {
        SCOPED_TRACE(trigger.name);
        std::string ids;
        const SheetRow* started = nullptr;
        size_t told = lines.size();
        for (const SheetRow& row : rows) {
            if (row.trigger != trigger.name) continue;
            ids += row.id + " ";
            const size_t at = Told(lines, row.id);
            if (at < told) {
                told = at;
                started = &row;
            }
        }
        ASSERT_FALSE(ids.empty()) << "no sheet row uses this trigger";
        ASSERT_NE(started, nullptr) << "none of " << ids << "started on the road";
        if (trigger.raise.empty()) continue;
        std::vector<std::string> raise = trigger.raise;
        if (trigger.namesObject) raise.push_back(started->object);
        EXPECT_LT(FindLine(lines, raise), told) << started->id << " started before any raise of its trigger";
    }
    for (const char* never : kNeverRaised)
        for (const SheetRow& row : rows)
            if (row.trigger == never) {
                EXPECT_EQ(Told(lines, row.id), lines.size()) << row.id << " started on " << never;
            }
}

// The keyword of a condition entry as the sheet reader finds it: the first of its keywords the
// entry contains, in the reader's order; empty for an entry it drops.
std::string ConditionKeyword(const std::string& entry) {
    for (const char* keyword : {"levComp", "tutSeen", "curLevel", "levNotComp"})
        if (entry.find(keyword) != std::string::npos) return keyword;
    return "";
}

// Whether a condition entry of a row held where the row was told (`at`), read from the road's
// log: levels are started, completed and finished, tutorials told, all in this one run.
bool HeldAt(const std::vector<LogLine>& lines, const std::string& entry, size_t at) {
    const size_t open = entry.find('('), close = entry.find(')');
    const std::string argument = open == std::string::npos ? "" : entry.substr(open + 1, close - open - 1);
    auto before = [&](const std::vector<std::string>& cells) { return FindLine(lines, cells) < at; };
    const std::string keyword = ConditionKeyword(entry);
    if (keyword == "levComp") return before({"Level complete.", argument});
    if (keyword == "levNotComp") return !before({"Level complete.", argument});
    if (keyword == "tutSeen")
        return argument.empty() ? before({"Tutorial event finished."}) : before({"Tutorial event finished.", "TutorialId", argument});
    if (keyword == "curLevel") {
        size_t started = lines.size();
        for (size_t i = FindLine(lines, {"Level started"}); i < at; i = FindLine(lines, {"Level started"}, i + 1)) started = i;
        return started < at && testsupport::Has(lines[started], argument) && FindLine(lines, {"Level Finished", argument}, started) > at;
    }
    return false;
}

// Each of the four condition keywords is used by a row that starts on the road, and every row
// that starts there had all its conditions hold at that moment.
TEST(WholeRoadEndToEnd, EveryConditionKeywordHoldsForSomeRowThatStartsOnTheRoadAndNoRowStartsAgainstOne) {
    const Played road = Read();
    ASSERT_EQ(road.run.status, 0) << road.run.output;
    const std::vector<LogLine>& lines = road.lines;
    const std::vector<SheetRow> rows = SheetRows();
    ASSERT_FALSE(rows.empty()) << "the sheets were not read";
    std::set<std::string> held;
    for (const SheetRow& row : rows) {
        const size_t told = Told(lines, row.id);
        for (const std::string& entry : row.conditions) {
            EXPECT_NE(ConditionKeyword(entry), "") << row.id << ": the sheet reader drops the condition " << entry;
            if (told == lines.size()) continue;
            EXPECT_TRUE(HeldAt(lines, entry, told)) << row.id << " started though " << entry << " did not hold";
            held.insert(ConditionKeyword(entry));
        }
    }
    for (const char* keyword : {"levComp", "levNotComp", "tutSeen", "curLevel"})
        EXPECT_TRUE(held.contains(keyword)) << "no row with " << keyword << " started on the road";
}

}  // namespace
