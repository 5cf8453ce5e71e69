// The built game plays level 4_1 headless from the command line, driven by an input script,
// and what it saved is read back from its settings store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/SharedRuns.h"
#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;

using testsupport::GameRun;
using testsupport::RunGame;

fs::path FreshFolder(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("game-level-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    return dir;
}

fs::path WriteScript(const fs::path& folder, const std::string& text) {
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << text;
    return file;
}

// The saved record of a level in a stored profile; null when there is none.
nlohmann::json SavedLevel(const nlohmann::json& slot, const std::string& levelId) {
    // levelsDatas: id -> {"_levelData": {"Item1": the core's record, "Item2": the mechanic's}}.
    const nlohmann::json* record = &slot;
    for (const std::string& member : {std::string("levelsDatas"), levelId, std::string("_levelData"), std::string("Item1")}) {
        if (!record->is_object() || !record->contains(member)) return nullptr;
        record = &(*record)[member];
    }
    return *record;
}

std::string LogText(const fs::path& folder) {
    std::string all;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder / "save" / "log", ec)) all += testsupport::FileText(e.path());
    return all;
}

using testsupport::kLevel4_1Won;

TEST(SharedRun, Level4_1Won) { ASSERT_FALSE(kLevel4_1Won.Play().lines.empty()) << "the game logged nothing"; }

TEST(LevelEndToEnd, CompletingLevel4_1RecordsItWithItsBestScore) {
    const testsupport::Played played = kLevel4_1Won.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const nlohmann::json level = SavedLevel(played.slot, "4_1");
    ASSERT_TRUE(level.is_object()) << "no saved record of 4_1";
    EXPECT_EQ(level.value("completed", false), true) << level.dump();
    EXPECT_EQ(level.value("bestScore", 0), 100) << level.dump();
    // The hub's lines for the whole road are in the CSV log, in the order they were raised.
    const std::string log = LogText(kLevel4_1Won.Folder());
    size_t at = 0;
    for (const char* line : {"Level started", "GameplayStarted", "GameplayFinished", "Level complete.", "Level Ended",
                             "Level Finished", "Content loaded."}) {
        const size_t found = log.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << " missing after offset " << at;
        if (found != std::string::npos) at = found;
    }
}

TEST(LevelEndToEnd, ASoftFailIsNotRecordedAsCompleted) {
    const fs::path folder = FreshFolder("softfail");
    // The failed play asks to retry or give up. (4_2: 4_1's first play is its tutorial, which
    // lets only the complete button be pressed.)
    const fs::path script = WriteScript(folder, "click SkipButton\nclick softFailButton\nclick GiveUpButton\nwait 2\n");
    const GameRun run = RunGame(folder, "--level 4_2 --frames 2400 --input-script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json level = SavedLevel(testsupport::StoredSlot(folder), "4_2");
    if (level.is_object()) {
        EXPECT_EQ(level.value("completed", false), false) << level.dump();
    }
    EXPECT_NE(LogText(folder).find("Level Ended"), std::string::npos);
    fs::remove_all(folder);
}

TEST(LevelEndToEnd, AnUnknownScriptActionIsReportedWithItsLineAndEndsTheRun) {
    const fs::path folder = FreshFolder("badscript");
    const fs::path script = WriteScript(folder, "wait 1\nfly completeButton\n");
    const GameRun run = RunGame(folder, "--level 4_1 --frames 300 --input-script " + script.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("2"), std::string::npos) << run.output;
    fs::remove_all(folder);
}

// The tutorial that starts with 4_1's gameplay speaks from the base scene's tutorial point:
// its speaker is found by the name the sheet gives, so the start reports no missing bubble.
TEST(LevelEndToEnd, TheWorkshopTutorialFindsItsBubbleSpeakerAsGameplayStarts) {
    const fs::path folder = FreshFolder("speaker");
    const GameRun run = RunGame(folder, "--level 4_1 --frames 1500");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_NE(LogText(folder).find("GameplayStarted"), std::string::npos) << "the run ended before gameplay";
    EXPECT_EQ(run.output.find("Couldn't find bubble with id"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("No tutorial bubble canvas"), std::string::npos) << run.output;
    fs::remove_all(folder);
}

// The sheet's tutorial on 4_1 points at the complete button as gameplay starts; the click
// finishes it, and its chain end stores it as seen in the profile.
TEST(LevelEndToEnd, TheWorkshopTutorialEndsOnTheCompleteClickAndIsStoredAsSeen) {
    const testsupport::Played played = kLevel4_1Won.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::string log = LogText(kLevel4_1Won.Folder());
    size_t at = 0;
    for (const char* line : {"GameplayStarted", "Tutorial event finished.;TutorialId;workshop_complete",
                             "Tutorial event finished.;TutorialId;workshop_chain_end", "Level Finished"}) {
        const size_t found = log.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << " missing after offset " << at;
        if (found != std::string::npos) at = found;
    }
    ASSERT_TRUE(played.slot.is_object());
    EXPECT_EQ(testsupport::SeenBesideFirstLooks(played.slot), nlohmann::json::array({"workshop_complete"}));
}

// A player at the café: the worker pours a coffee on a tap of the machine and serves it on a
// tap of the first guest's spot at the counter; the guest pays and the tip is booked.
TEST(LevelEndToEnd, TheCafesFirstGuestIsServedTheCoffeeTheWorkerPoured) {
    const fs::path folder = FreshFolder("cafe-serve");
    // The intro plays about 28 s; the first guest orders some 5 s into the day.
    const fs::path script = WriteScript(folder, "wait 35\nclick CoffeeMachine\nwait 3\nclick Counter_1\nwait 4\n");
    const GameRun run = RunGame(folder, "--level 1_1 --frames 2880 --input-script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string log = LogText(folder);
    size_t at = log.find("GameplayStarted");
    ASSERT_NE(at, std::string::npos) << "the run ended before gameplay";
    for (const char* line : {"Customer ordered.;Customer / Customer ID / Items;ben", "Operative target added to operative.;Operative target / operative;CoffeeMachine;mia",
                             "Operative picked item.;Operative / item;mia;coffee",
                             "Operative target added to operative.;Operative target / operative;Counter_1;mia",
                             "Order service.;Operative / Customer / Customer ID / Served items;mia;ben",
                             "Customer checked out.;Customer / Customer ID;ben", "Earned bonus.;Bonus type / Series Size / Score;TipForOrder"}) {
        const size_t found = log.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << " missing after offset " << at;
        if (found != std::string::npos) at = found;
    }
    EXPECT_EQ(log.find(";Error;"), std::string::npos);
    fs::remove_all(folder);
}

// Left alone, the café's day still ends in bounded time: unserved guests lose patience, leave,
// and the level is finished without a win.
TEST(LevelEndToEnd, ACafeDayWithNobodyServingEndsWithEveryGuestGone) {
    const fs::path folder = FreshFolder("cafe-idle");
    // The day is lost some 143 s in; its failed-level question is given up (a line waits at
    // most 60 s).
    const fs::path script = WriteScript(folder, "wait 120\nclick GiveUpButton\n");
    const GameRun run = RunGame(folder, "--level 1_1 --frames 10800 --input-script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string log = LogText(folder);
    size_t at = log.find("GameplayStarted");
    ASSERT_NE(at, std::string::npos) << "the run ended before gameplay";
    // Every guest's order ends, none served.
    std::istringstream lines(log.substr(at));
    int orders = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Order complete.;") == std::string::npos) continue;
        ++orders;
        EXPECT_NE(line.find(";False"), std::string::npos) << line;
    }
    EXPECT_EQ(orders, 6) << "one order for each of the six guests";
    for (const char* line : {"Customer timeout.", "Level complete.", "Level Ended;Level ID;1_1", "Level Finished"}) {
        const size_t found = log.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << " missing after offset " << at;
        if (found != std::string::npos) at = found;
    }
    const nlohmann::json level = SavedLevel(testsupport::StoredSlot(folder), "1_1");
    if (level.is_object()) {
        EXPECT_EQ(level.value("completed", false), false) << level.dump();
    }
    fs::remove_all(folder);
}

}  // namespace
