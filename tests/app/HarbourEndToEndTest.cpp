// The second episode's harbour, played in the built game against a content server started by
// the run: its pack is fetched only when a level of the episode is first played, with the
// download popup over the loading, and the harbour's first day plays to a win by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/HttpTestServer.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

const std::string kHarbourArgs = "--level 5_1 --autoplay --seed 3 --fixed-dt 0.05 --frames 3000 --width 1280 --height 720";
const std::string kRequests = "requests.txt";
// The autoplay taps neither an action worker nor a clickable actor, so a player's taps do: the
// harbour master's post, then the bench, once the day is under way; then Greta, as soon as the
// script has made her tappable.
// Late in the day, before Greta's tap, four quick taps on the tea urn ask Mia for one tea more
// than her tray holds (earlier, the spare teas would keep Otto's buns off the shared tray).
const std::string kHarbourMasterTaps =
    "wait 20\nclick HalHome\nclick Bench\nwait 65\nclick TeaUrn\nclick TeaUrn\nclick TeaUrn\nclick TeaUrn\nclick greta\n";

// The server lives only while the run plays, so the run is made with its address here; the
// readers read the folder it left, the server's requests among it.
TEST(SharedRun, HarbourFirstDay) {
    testsupport::HttpTestServer server(fs::path(GAME_TEST_DATA_DIR) / "packs");
    const testsupport::SharedRun run{"HarbourFirstDay", kHarbourArgs + " --content-url " + server.BaseUrl(), kHarbourMasterTaps};
    ASSERT_FALSE(run.Play().lines.empty()) << "the game logged nothing";
    std::ofstream requests(run.Folder() / kRequests);
    for (const std::string& path : server.RequestedPaths()) requests << path << "\n";
}

Played Read() { return testsupport::SharedRun{"HarbourFirstDay", kHarbourArgs, kHarbourMasterTaps}.Read(); }

std::vector<std::string> Requests() {
    std::vector<std::string> out;
    std::istringstream text(testsupport::FileText(testsupport::SharedRunFolder("HarbourFirstDay") / kRequests));
    for (std::string line; std::getline(text, line);) out.push_back(line);
    return out;
}

std::string Errors(const std::vector<LogLine>& lines) {
    std::string errors;
    for (const LogLine& line : lines)
        if (line.size() > 2 && line[1] == "Error") errors += line[2] + "\n";
    return errors;
}

// The delivery settings the game ships: the harbour's bundles travel in a pack of their own,
// delivered on demand.
TEST(HarbourEndToEnd, TheHarboursBundlesTravelInAnOnDemandPackOfTheirOwn) {
    std::ifstream file(fs::path(GAME_TEST_DATA_DIR) / "resources/Settings/AssetBundlesSettings.json");
    const nlohmann::json settings = nlohmann::json::parse(file);
    int found = 0;
    for (const char* list : {"nonSceneBundlesSettings", "sceneBundlesSettings"})
        for (const auto& setting : settings.at(list)) {
            const std::string name = setting.at("assetBundleName");
            const bool harbour = name == "ab_ep2" || name == "ab_scene_5_harbour";
            EXPECT_EQ(setting.at("providerTag") == "ep2_pack", harbour) << name;
            if (!harbour) continue;
            ++found;
            EXPECT_EQ(setting.at("deliveryMode"), 3) << name << " is delivered on demand";
        }
    EXPECT_EQ(found, 2);
}

TEST(HarbourEndToEnd, ThePackIsFetchedOnceWhenTheFirstHarbourLevelIsPlayed) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<std::string> requests = Requests();
    ASSERT_FALSE(requests.empty()) << "the run was not played against its server";
    for (const char* bundle : {"/ep2_pack/ab_ep2", "/ep2_pack/ab_scene_5_harbour"})
        EXPECT_EQ(std::count(requests.begin(), requests.end(), bundle), 1) << bundle;
    // The start-up fetches the base packs only; the episode's follows the level's start.
    const std::string& out = played.run.output;
    const size_t level = out.find("Playing debug level 5_1");
    const size_t download = out.find("Trying to download AssetBundles for ep2");
    ASSERT_NE(download, std::string::npos) << out;
    EXPECT_LT(level, download);
    EXPECT_NE(out.find("Tags ep2_pack, ep2_pack download success", download), std::string::npos) << out;
    for (const char* bundle : {"ab_ep2", "ab_scene_5_harbour"}) {
        const fs::path kept = testsupport::SharedRunFolder("HarbourFirstDay") / "save/packs/ep2_pack" / bundle;
        EXPECT_EQ(testsupport::FileText(kept), testsupport::FileText(fs::path(GAME_TEST_DATA_DIR) / "packs/ep2_pack" / bundle))
            << bundle;
    }
}

TEST(HarbourEndToEnd, TheDownloadPopupCoversTheLoadingAndTheDayIsWonWithTwoStarsOrMore) {
    const Played played = Read();
    const std::vector<LogLine>& lines = played.lines;
    size_t at = 0;
    const std::vector<std::vector<std::string>> road = {
        {"Popup show.", "DownloadManagerPopup"}, {"Popup hide.", "DownloadManagerPopup"}, {"Level started", "5_1"},
        {"Level complete.", "5_1", "True"},      {"Menu shown", "MapMenu"}};
    for (const auto& step : road) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, lines.size()) << step[0] << " " << step[1];
        at = found + 1;
    }
    ASSERT_TRUE(played.slot.is_object()) << "no stored profile";
    const nlohmann::json& stars = played.slot["levelsDatas"]["5_1"]["_levelData"]["Item1"]["stars"];
    int earned = 0;
    for (const auto& star : stars) earned += star.get<int>() >= 0 ? 1 : 0;
    EXPECT_GE(earned, 2) << stars.dump();
    EXPECT_EQ(Errors(lines), "");
}

// --- The first day's people: two helpers, the harbour master and Greta, the story guest ---

double Seconds(const LogLine& line) { return std::stod(line.at(0)); }

size_t DayEnd(const std::vector<LogLine>& lines) { return FindLine(lines, {"Level complete.", "5_1"}); }

TEST(HarbourEndToEnd, TheFirstDayPlaysEveryKeywordOfItsPeopleWithoutAReport) {
    const Played played = Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t end = DayEnd(lines);
    ASSERT_LT(end, lines.size()) << testsupport::Tail(lines);
    const std::vector<std::pair<std::string, int>> kinds = {
        {"TimeManagement::TimelineEventINITPC", 3}, {"TimeManagement::TimelineEventINITAO", 1},
        {"TimeManagement::TimelineEventINITSC", 1}, {"TimeManagement::TimelineEventSTATE", 1},
        {"TimeManagement::TimelineEventCLICKABLEACTOR", 1}, {"TimeManagement::TimelineEventORDER", 8}};
    for (const auto& [kind, times] : kinds) {
        int started = 0;
        for (size_t at = 0; at < end; ++at)
            if (testsupport::Has(lines[at], "Timeline event started.") && testsupport::Has(lines[at], kind)) ++started;
        EXPECT_EQ(started, times) << kind;
    }
    for (const char* worker : {"nell", "otto"}) EXPECT_LT(FindLine(lines, {"Operative Idle:", worker}), end) << worker;
    // STATE gave the sailors their kit bags: they walk with the bag, never without.
    int withBag = 0;
    for (size_t at = 0; at < end; ++at) {
        const LogLine& line = lines[at];
        if (!testsupport::Has(line, "Actor started playing animation.") || line.size() < 7 || line[4].rfind("ben", 0) != 0) continue;
        EXPECT_NE(line[6], "walk") << "a sailor without his bag at line " << at;
        if (line[6] == "walk_bag") ++withBag;
    }
    EXPECT_GT(withBag, 0);
    // Each of these is what a set-up or an order parameter reports when its scene part is missing.
    for (const char* report : {"Could not find actor on the scene", "Operative was not initialized", "has not found home ActionOperativeTarget",
                               "Place not found", "Target not found", "Actor already is a story customer", "Could not set key",
                               "Trying to set clickable actor", "can't find helper", "Item not available"})
        EXPECT_EQ(played.run.output.find(report), std::string::npos) << report;
}

// Otto fetches every bun and serves it, Nell tidies the bench after each sailor, and Mia never
// goes to their places.
TEST(HarbourEndToEnd, TheHelpersDoTheirOwnWorkOnTheFirstDay) {
    const Played played = Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t end = DayEnd(lines);
    ASSERT_LT(end, lines.size()) << testsupport::Tail(lines);
    int toGreta = 0, toSailors = 0;
    for (size_t at = 0; at < end; ++at) {
        const LogLine& line = lines[at];
        if (!testsupport::Has(line, "Order service.") || line.size() < 8 || line[7].find("bun") == std::string::npos) continue;
        EXPECT_EQ(line[4], "otto") << "a bun served at line " << at;
        (line[5] == "greta" ? toGreta : toSailors) += 1;
    }
    EXPECT_EQ(toGreta, 2) << "Greta orders twice";
    EXPECT_EQ(toSailors, 2) << "two sailors sit on the bench";
    int tidied = 0;
    for (size_t at = FindLine(lines, {"OrderTarget set dirty", "Bench", "True"}); at < end;
         at = FindLine(lines, {"OrderTarget set dirty", "Bench", "True"}, at + 1)) {
        const size_t reached = FindLine(lines, {"Path Walker reached target: ", "nell", "Bench"}, at);
        const size_t clean = FindLine(lines, {"OrderTarget set dirty", "Bench", "False"}, at);
        EXPECT_LT(reached, clean) << "the bench dirty at line " << at;
        // The last sailor may leave as the day ends; Nell is on her way then.
        if (clean < end) ++tidied;
    }
    EXPECT_GE(tidied, 1);
    for (const char* place : {"Bench", "GretaSpot", "BunBasket"})
        EXPECT_EQ(FindLine(lines, {"Path Walker reached target: ", "mia", place}), lines.size()) << place;
}

// Greta stays a story guest: both her orders are served and she never walks out to pay; while
// Otto serves her first bun they chat, three lines of 1.6 s, where a plain service takes 0.2 s.
TEST(HarbourEndToEnd, GretaChatsWithOttoAndOrdersTwiceWithoutLeaving) {
    const Played played = Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t end = DayEnd(lines);
    ASSERT_LT(end, lines.size()) << testsupport::Tail(lines);
    const size_t first = FindLine(lines, {"Order complete.", "greta", "True"});
    ASSERT_LT(first, end);
    EXPECT_LT(FindLine(lines, {"Order complete.", "greta", "True"}, first + 1), end) << "no second order";
    EXPECT_EQ(FindLine(lines, {"Order complete.", "greta", "False"}), lines.size());
    for (const char* exit : {"CustomerDespawn", "CustomerForceDespawn", "CashBox"})
        EXPECT_EQ(FindLine(lines, {"Path Walker reached target: ", "greta", exit}), lines.size()) << exit;
    size_t arrived = lines.size();
    for (size_t at = 0; at < first; ++at)
        if (testsupport::Has(lines[at], "Path Walker reached target: ") && testsupport::Has(lines[at], "otto") &&
            testsupport::Has(lines[at], "GretaSpot"))
            arrived = at;
    ASSERT_LT(arrived, first) << "Otto never reached Greta before serving her";
    EXPECT_GE(Seconds(lines[first]) - Seconds(lines[arrived]), 3 * 1.6 - 0.1);
}

TEST(HarbourEndToEnd, TheHarbourMasterWalksToTheTappedBenchAndBackToHisPost) {
    const Played played = Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t end = DayEnd(lines);
    ASSERT_LT(end, lines.size()) << testsupport::Tail(lines);
    const size_t atBench = FindLine(lines, {"Path Walker reached target: ", "hal", "Bench"});
    ASSERT_LT(atBench, end) << "the taps did not send Hal";
    const size_t home = FindLine(lines, {"Path Walker reached target: ", "hal", "HalHome"}, atBench);
    EXPECT_LT(home, end);
    // He cheered the sailor there up rather than turning back.
    EXPECT_LT(FindLine(lines, {"Actor started playing animation.", "hal", "work"}, atBench), home);
}

// A tap on Greta, once CLICKABLE_ACTOR has made her clickable, sends her home to the gangway.
TEST(HarbourEndToEnd, ATapOnGretaSendsHerBackToTheGangwayOnceSheIsClickable) {
    const Played played = Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t clickable = FindLine(lines, {"Timeline event started.", "TimeManagement::TimelineEventCLICKABLEACTOR"});
    ASSERT_LT(clickable, lines.size());
    const size_t home = FindLine(lines, {"Path Walker reached target: ", "greta", "gangway"});
    ASSERT_LT(home, lines.size()) << "the tap did not send her";
    EXPECT_GT(home, clickable) << "she went home before she could be tapped";
}

// The mooring ring's SIMPLE_SERVICE row is a factory of two: its row starts once, and each
// sailor it brings is a new one, sent only after the one before has walked out.
TEST(HarbourEndToEnd, TheFactoryBringsTwoSailorsToTheMooringRingOneAfterTheOther) {
    const Played played = Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t end = DayEnd(lines);
    ASSERT_LT(end, lines.size()) << testsupport::Tail(lines);
    int rows = 0;
    for (size_t at = 0; at < end; ++at)
        if (testsupport::Has(lines[at], "Timeline event started.") && testsupport::Has(lines[at], "TimeManagement::TimelineEventSIMPLESERVICE"))
            ++rows;
    EXPECT_EQ(rows, 1);
    std::vector<std::pair<std::string, size_t>> sailors;
    for (size_t at = FindLine(lines, {"Path Walker reached target: "}); at < lines.size();
         at = FindLine(lines, {"Path Walker reached target: "}, at + 1))
        if (lines[at].size() > 5 && lines[at][5] == "MooringSpot" && lines[at][4] != "mia") sailors.emplace_back(lines[at][4], at);
    ASSERT_EQ(sailors.size(), 2u) << "the factory brings two sailors in all";
    EXPECT_NE(sailors[0].first, sailors[1].first) << "each comes as a new customer";
    const size_t served = FindLine(lines, {"Order complete.", sailors[0].first, "True"});
    const size_t gone = FindLine(lines, {"Path Walker reached target: ", sailors[0].first, "CustomerDespawn"});
    EXPECT_LT(served, gone);
    EXPECT_LT(gone, sailors[1].second) << "the second sailor came before the first had gone";
    EXPECT_LT(FindLine(lines, {"Order complete.", sailors[1].first, "True"}), lines.size());
    int done = 0;
    for (size_t at = FindLine(lines, {"Simple service complete."}); at < lines.size();
         at = FindLine(lines, {"Simple service complete."}, at + 1))
        done += testsupport::Has(lines[at], "True") ? 1 : 0;
    EXPECT_EQ(done, 2);
}

// The autoplay ends each tutorial as it starts, and says which it ended and on what trigger:
// the bench's crumbs once a sailor has gone, three sailors low on patience at once, and the
// tea that did not fit on Mia's tray.
TEST(HarbourEndToEnd, EachTutorialOfTheFirstDayStartsOnItsTrigger) {
    const Played played = Read();
    EXPECT_LT(FindLine(played.lines, {"Inventory Full"}), DayEnd(played.lines)) << "the fourth tea found room on the tray";
    for (const char* started : {"harbour_crumbs CleanEvent", "harbour_patience CustomersSatisfactionBelow", "harbour_tray InventoryFull"})
        EXPECT_NE(played.run.output.find(started), std::string::npos) << started;
}

// A fresh save that the autoplay plays through the harbour's three days on the default
// difficulty, story numbers 12 to 14, with the packs read where they are installed.
const testsupport::SharedRun kHarbourRoad{"HarbourRoad", "--autoplay-levels 12-14 --seed 3 --fixed-dt 0.05 --frames 12000"};
TEST(SharedRun, HarbourRoad) { ASSERT_FALSE(kHarbourRoad.Play().lines.empty()) << "the game logged nothing"; }

int StarsOf(const nlohmann::json& slot, const std::string& level) {
    int earned = 0;
    for (const auto& star : slot["levelsDatas"][level]["_levelData"]["Item1"]["stars"]) earned += star.get<int>() >= 0 ? 1 : 0;
    return earned;
}

TEST(HarbourRoadEndToEnd, EveryDayIsWonWithTwoStarsOrMoreOnTheDefaultDifficulty) {
    const Played played = kHarbourRoad.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    ASSERT_TRUE(played.slot.is_object()) << "no stored profile";
    EXPECT_EQ(played.slot["Difficulty"], 1) << "Medium, a new player's difficulty";
    size_t at = FindLine(lines, {"Popup show.", "DownloadManagerPopup"});
    ASSERT_LT(at, lines.size()) << "the episode's pack comes with the download popup";
    for (const char* level : {"5_1", "5_2", "5_3"}) {
        SCOPED_TRACE(level);
        const size_t done = FindLine(lines, {"Level complete.", level, "True"}, at);
        ASSERT_LT(done, lines.size());
        at = done + 1;
        EXPECT_GE(StarsOf(played.slot, level), 2) << played.slot["levelsDatas"][level].dump();
    }
    EXPECT_EQ(Errors(lines), "");
}

}  // namespace
