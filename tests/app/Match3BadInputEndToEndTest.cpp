// The built game meets a duel whose sheets are broken: each fault is reported, and the level is
// either refused (no duel, nothing completed, back to the map) or plays on to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using Rows = nlohmann::json;

// A copy of the sample with one sheet's rows changed.
testsupport::SharedRun::DataMaker EditedSheet(std::string sheet, std::function<void(Rows&)> edit) {
    // Both parameters are captured by copy, because the returned maker is called after EditedSheet
    // has ended and its parameters are gone.
    return [sheet, edit](const fs::path& folder) {
        const fs::path data = folder / "data";
        // The run's folder has to exist first: the recursive copy creates data itself but not its
        // missing parents. With no overwrite option the copy throws on a file that is already
        // there.
        fs::create_directories(folder);
        fs::copy(GAME_TEST_DATA_DIR, data, fs::copy_options::recursive);
        std::stringstream text;
        text << std::ifstream(data / sheet).rdbuf();
        // A sheet name that matches no file leaves the text empty, and parse throws on empty text.
        nlohmann::json document = nlohmann::json::parse(text.str());
        edit(document["values"]);
        // The unnamed stream closes at the end of this statement, so the sheet is written out
        // before its folder is handed to the game.
        std::ofstream(data / sheet) << document.dump(1);
        return data;
    };
}

// Each row whose first cell is key gets value in 3_1's column.
std::function<void(Rows&)> SetFirstLevel(std::vector<std::string> keys, std::string value) {
    // The rows are edited in place. With the key opponentCharacter and the value hero, the row
    // that starts with opponentCharacter gets "hero" as its second cell and the others stay as
    // they are. A first cell that is not a string makes get throw.
    return [keys, value](Rows& rows) {
        for (auto& row : rows)
            if (std::find(keys.begin(), keys.end(), row[0].get<std::string>()) != keys.end()) row[1] = value;
    };
}

constexpr const char* kArgs = "--level 3_1 --autoplay --seed 5 --frames 6000";

const testsupport::SharedRun kHealthTen{
    "Match3BadHealthCell", kArgs, {}, EditedSheet("m3_config/Characters.json", [](Rows& rows) {
        // Indexing a json array past its end would add null cells, so short rows are passed over
        // before cell 2 is touched.
        for (auto& row : rows)
            if (row.size() > 2 && row[0] == "crow" && row[1] == "1") row[2] = "ten";
    })};
// All nine listed types get the weight 0: a single one left above 0 could still be drawn, and the
// report would not come.
const testsupport::SharedRun kNoWeights{
    "Match3NoSpawnWeights", kArgs, {},
    EditedSheet("arena_gameplay/LevelSettings.json",
                SetFirstLevel({"skull", "fire", "ice", "chaosMana", "sunMana", "moonMana", "starMana", "coin", "diamond"}, "0"))};
const testsupport::SharedRun kUnknownCell{"Match3UnknownGridCell", kArgs, {},
                                          EditedSheet("arena_gameplay/1.json", [](Rows& rows) { rows[3][0] = "Dragon"; })};
const testsupport::SharedRun kTwins{"Match3SameCharacterTwice", kArgs, {},
                                    EditedSheet("arena_gameplay/LevelSettings.json", SetFirstLevel({"opponentCharacter"}, "hero"))};

TEST(SharedRun, Match3BadHealthCell) { ASSERT_FALSE(kHealthTen.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, Match3NoSpawnWeights) { ASSERT_FALSE(kNoWeights.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, Match3UnknownGridCell) { ASSERT_FALSE(kUnknownCell.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, Match3SameCharacterTwice) { ASSERT_FALSE(kTwins.Play().lines.empty()) << "the game logged nothing"; }

// A record without the flag reads as not completed.
bool Completed(const testsupport::Played& played) {
    return played.slot["levelsDatas"]["3_1"]["_levelData"]["Item1"].value("completed", false);
}

TEST(Match3BadInputEndToEnd, AHealthCellOfTenIsReportedWithItsRowAndTheLevelIsRefused) {
    const testsupport::Played played = kHealthTen.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::string& out = played.run.output;
    EXPECT_NE(out.find("Couldn't read Characters Sheet row (4): #HP is no whole number: \"ten\""), std::string::npos) << out;
    // This report follows from the one before: the row with the unreadable health yields no
    // character, so the level's opponent crow_1 is not found.
    EXPECT_NE(out.find("No row for the character that LevelSettings3_1 names \"crow_1\""), std::string::npos) << out;
    // No duel: the gameplay never starts, nothing is completed and the map comes back.
    EXPECT_EQ(FindLine(played.lines, {"GameplayStarted", "3_1"}), played.lines.size());
    // FindLine gives the number of lines when nothing matches, so equality means absent and a
    // smaller index means present.
    EXPECT_EQ(FindLine(played.lines, {"Level complete.", "3_1"}), played.lines.size());
    EXPECT_LT(FindLine(played.lines, {"Menu shown", "MapMenu"}), played.lines.size()) << testsupport::Tail(played.lines);
    EXPECT_EQ(out.find("GameOver:"), std::string::npos);
    EXPECT_FALSE(Completed(played));
}

TEST(Match3BadInputEndToEnd, EachFaultThatLeavesADuelIsReportedAndTheDuelPlaysToItsEnd) {
    const struct {
        const char* what;
        const testsupport::SharedRun& run;
        std::string report;
    } cases[] = {
        {"every weight 0", kNoWeights, "No tile type can be drawn: every listed type has the spawn weight 0. Each gets weight 1"},
        {"a grid cell naming no type", kUnknownCell, "Unknown node type - Dragon"},
        {"one character on both sides", kTwins, "The same character on both sides \"hero\""},
    };
    // An ASSERT that fails in here ends the whole test, so the cases after it go unchecked; the
    // trace names the one that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::Played played = c.run.Read();
        ASSERT_EQ(played.run.status, 0) << played.run.output;
        EXPECT_NE(played.run.output.find(c.report), std::string::npos) << played.run.output;
        const size_t started = FindLine(played.lines, {"GameplayStarted", "3_1"});
        ASSERT_LT(started, played.lines.size()) << testsupport::Tail(played.lines);
        EXPECT_NE(played.run.output.find("GameOver: Player 1 won"), std::string::npos) << testsupport::Tail(played.lines);
        // The search begins where gameplay started, so only a completion logged from there on
        // counts.
        EXPECT_LT(FindLine(played.lines, {"Level complete.", "3_1"}, started), played.lines.size());
        EXPECT_TRUE(Completed(played));
    }
}

}  // namespace
