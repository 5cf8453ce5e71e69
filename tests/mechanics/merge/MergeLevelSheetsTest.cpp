/*
 * Feeds small exported tables to the readers of a merge level and checks the board, settings, soft
 * fails and flying object they produce, along with what they report about bad input. Export turns
 * rows of cells into sheet text, ROOT_LevelSettings picks the column of one level, and
 * MRG_LevelDataSheet takes the board's size from those settings before it fills the cells.
 * MRG_LevelSheets joins these steps by loading one level's files from a document. Errors are
 * caught by a LogCapture that must exist before the reader runs, whereas warnings gather in a
 * static log that a test clears first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/ROOT_LevelSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mechanics/merge/MRG_LevelDataSheet.h"
#include "mechanics/merge/MRG_LevelSheets.h"
#include "mechanics/merge/MRG_LevelSoftFailsSheet.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"
#include "mechanics/merge/MRG_SheetData.h"
#include "mechanics/merge/MergeTestSupport.h"

namespace {

using namespace Merge;
using MergeTest::Export;
using MergeTest::RunToEnd;
using MergeTest::Warned;
using Rows = std::vector<std::vector<std::string>>;

// A cell's text and what parsing must make of it. No case expects both a lock and a rock, because
// a single parenthesised part decides between them.
struct CellCase {
    std::string text;
    std::string name;
    int lockLevel;
    bool rocked;
};

// The name ends at the first "(" while the last part sets the state. In "a(1)(Rock)" the name is
// "a" and the part that counts is "Rock", so the 1 is dropped and the lock stays 0. A part that is
// neither a number nor "Rock" leaves the piece plain, as "a(rock)" shows.
TEST(MergeLevelSheets, CellTextsGiveTheirPieceLockAndRock) {
    const CellCase cases[] = {
        {"a(3)", "a", 3, false},
        {"a(Rock)", "a", 0, true},
        {"a()", "a", 0, false},
        {"(x)", "", 0, false},            // a cell opening with "(" names nothing
        {"a(1)(Rock)", "a", 0, true},     // the last parenthesised part counts
        {"a(Rock)(2)", "a", 2, false},
        {"a(Rock", "a", 0, true},         // no closing ")" needed
        {"a(3))", "a", 3, false},
        {" a", " a", 0, false},           // the name is kept as written
        {"", "", 0, false},
        {"apple1", "apple1", 0, false},
        {"a(rock)", "a", 0, false},       // "Rock" only as written
        {"a(-2)", "a", -2, false},
    };
    for (const CellCase& c : cases) {
        const MergeLevelDataSheetObjectData cell = MRG_LevelDataSheet::ParseLevelObjectData(c.text);
        EXPECT_EQ(cell.name, c.name) << "'" << c.text << "'";
        EXPECT_EQ(cell.lockLevel, c.lockLevel) << "'" << c.text << "'";
        EXPECT_EQ(cell.isRocked, c.rocked) << "'" << c.text << "'";
    }
    // The text form is compared whole, down to the capital letter in "True".
    EXPECT_EQ(MRG_LevelDataSheet::ParseLevelObjectData("pear1(Rock)").ToString(), "name: pear1, lockLevel: 0, isRocked: True");
}

// The level settings of level name 1, with the given size cells ("" leaves the key out).
std::string Settings(const std::string& width, const std::string& height) {
    // The #2 column holds 9 for both sizes, so a reader that took the wrong level's column would
    // build a board of 9 and fail the size checks. An omitted size loses its whole row, which
    // makes the key missing and not merely blank.
    Rows rows{{"#object", "#1", "#2"}};
    if (!width.empty()) rows.push_back({"boardWidth", width, "9"});
    if (!height.empty()) rows.push_back({"boardHeight", height, "9"});
    // This row is written in every case, so the sheet still has data when both sizes are left out.
    rows.push_back({"canRemoveItems", "", "1"});
    return Export(rows);
}

// The board is 3 wide and 2 high while the sheet offers four columns and three data rows. The
// first exported row is the header, so board row 0 is the one that starts with "apple1".
TEST(MergeLevelSheets, TheGridTakesItsSizeFromTheSettingsAndIgnoresWhatLiesBeyond) {
    engine::LogCapture log;
    Root::ROOT_LevelSettings settings(Settings("3", "2"), "1", "LevelSettings2_1");
    MRG_LevelDataSheet grid(Export({{"A", "B", "C", "D"},
                                    {"apple1", "pear1(2)", "", "extra"},
                                    {"crate(Rock)", "", "apple2", "extra"},
                                    {"apple3", "apple3", "apple3", "apple3"}}),
                            "Merge Level Gameplay 2_1", &settings);
    ASSERT_TRUE(grid.IsSheetValid);
    // The merge and board views of the level both take their size from the settings.
    EXPECT_EQ(grid.MergeLevelData.width, 3);
    EXPECT_EQ(grid.MergeLevelData.height, 2);
    EXPECT_EQ(grid.BoardLevelData.width, 3);
    EXPECT_EQ(grid.BoardLevelData.height, 2);
    // At takes the row first and the column second: At(0, 1) is the first data row under "B", and
    // At(1, 0) is the crate.
    ASSERT_NE(grid.MergeLevelData.At(0, 1), nullptr);
    EXPECT_EQ(grid.MergeLevelData.At(0, 1)->name, "pear1");
    EXPECT_EQ(grid.MergeLevelData.At(0, 1)->lockLevel, 2);
    EXPECT_TRUE(grid.MergeLevelData.At(1, 0)->isRocked);
    EXPECT_EQ(grid.MergeLevelData.At(1, 2)->name, "apple2");
    // A blank cell is set, with no name.
    ASSERT_NE(grid.MergeLevelData.At(0, 2), nullptr);
    EXPECT_EQ(grid.MergeLevelData.At(0, 2)->name, "");
    // Column 3 and row 2 lie just past the board. The sheet has text in both places, yet they read
    // as null and are not reported as errors.
    EXPECT_EQ(grid.MergeLevelData.At(0, 3), nullptr);
    EXPECT_EQ(grid.MergeLevelData.At(2, 0), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The settings ask for 7 by 3, but the sheet has six columns and, after its header, two data rows.
// Each of those rows lacks its seventh cell and is reported once; the absent third row adds no
// error, so the total is two.
TEST(MergeLevelSheets, MissingRowsLeaveCellsUnsetAndMissingColumnsAreReportedPerRow) {
    engine::LogCapture log;
    Root::ROOT_LevelSettings settings(Settings("7", "3"), "1", "LevelSettings2_1");
    const std::vector<std::string> six = {"a", "b", "c", "d", "e", "f"};
    MRG_LevelDataSheet grid(Export({six, six, six}), "Merge Level Gameplay 2_1", &settings);
    EXPECT_TRUE(grid.IsSheetValid);
    // Column 5 is the last one the sheet fills. Column 6 exists on the board but is left unset,
    // which is null and not a cell with a blank name.
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(grid.MergeLevelData.At(row, 5)->name, "f");
        EXPECT_EQ(grid.MergeLevelData.At(row, 6), nullptr);
    }
    EXPECT_EQ(grid.MergeLevelData.At(2, 0), nullptr);  // the sheet has two data rows for three board rows
    // Rows are numbered as in the sheet, counting from 1 with the header included, so the first
    // data row is reported as row 2.
    EXPECT_TRUE(log.Contains("Couldn't read LevelSheet row (2): ", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Couldn't read LevelSheet row (3): ", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("_rowNumber: 2"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// A set-up that must not give a usable board. The reported texts are fragments that each have to
// appear somewhere in the log; they don't stand for one error apiece.
struct NoBoardCase {
    std::string label;
    std::string width, height;  // "" leaves the setting out
    std::string gridText;
    std::vector<std::string> reported;
};

// A size that is missing, zero or not a number invalidates the grid, and so does a sheet without
// data rows. The height "tall" is reported twice over: once as a wrong value, and again because
// the board is then left without a size.
TEST(MergeLevelSheets, AGridWithoutSizeOrDataIsReportedAndInvalid) {
    const std::string someRows = Export({{"A", "B"}, {"apple1", "apple1"}});
    const NoBoardCase cases[] = {
        {"no width", "", "2", someRows, {"Merge Level Gameplay 2_1", "Missing level setting", "boardWidth"}},
        {"neither", "", "", someRows, {"boardWidth", "boardHeight"}},
        {"a word for height", "2", "tall", someRows, {"Wrong value in boardHeight, should be int.", "The board has no size"}},
        {"zero width", "0", "2", someRows, {"The board has no size"}},
        {"no file", "2", "2", "", {"Merge Level Gameplay 2_1"}},
        {"a header only", "2", "2", Export({{"A", "B"}}), {"The grid has no rows"}},
    };
    for (const NoBoardCase& c : cases) {
        SCOPED_TRACE(c.label);
        engine::LogCapture log;
        // Built after the capture starts, so that complaints made while reading the settings are
        // caught together with those about the grid.
        Root::ROOT_LevelSettings settings(Settings(c.width, c.height), "1", "LevelSettings2_1");
        MRG_LevelDataSheet grid(c.gridText, "Merge Level Gameplay 2_1", &settings);
        EXPECT_FALSE(grid.IsSheetValid);
        // The cases produce different numbers of errors, so the check asks for at least one and
        // leaves the details to the fragments.
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
        for (const std::string& text : c.reported) EXPECT_TRUE(log.Contains(text)) << text;
    }
    engine::LogCapture log;
    // A null settings pointer is accepted and leads to an invalid grid, even though the grid text
    // itself is good.
    MRG_LevelDataSheet withoutSettings(someRows, "Merge Level Gameplay 2_1", nullptr);
    EXPECT_FALSE(withoutSettings.IsSheetValid);
}

// The piece list knows just "a". The lock in "a(2)" is stripped before the lookup, so that cell is
// fine, while " a" keeps its space and matches nothing. "plum(Rock)" is reported by its bare name.
TEST(MergeLevelSheets, CellsNamingNoPieceAreReportedWithTheirPlace) {
    engine::LogCapture log;
    // The warning log is static and outlives a test, so older entries could satisfy the checks
    // below if they stayed.
    Root::ROOT_DebugManager::warningLog().clear();
    MRG_PiecesSheet pieces(Export({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl",
                                    "#exceptionalMerge", "#softFailPrice"},
                                   {"a", "A", "", "NORMAL", "a", "1", "", ""}}),
                           "Merge_Config/Pieces");
    Root::ROOT_LevelSettings settings(Settings("3", "1"), "1", "LevelSettings2_1");
    MRG_LevelDataSheet grid(Export({{"A", "B", "C"}, {"a(2)", " a", "plum(Rock)"}}), "Merge Level Gameplay 2_1", &settings);
    // The call returns how many cells named no piece. Places count from 1 and include the header,
    // so the single data row is row 2. These are warnings, which is why the grid stays valid and
    // the error count remains zero.
    EXPECT_EQ(grid.ReportUnknownPieces(pieces), 2);
    EXPECT_TRUE(Warned("Merge Level Gameplay 2_1 : No piece has this id (row 2, column 2) \" a\""));
    EXPECT_TRUE(Warned("No piece has this id (row 2, column 3) \"plum\""));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(grid.IsSheetValid);
}

// For level 1, " 3 " is trimmed to "3" and "x" is kept, since values are stored as text without a
// number check. pear1 is skipped because its #1 cell is blank, although #2 has a value.
TEST(MergeLevelSheets, SoftFailsKeepTheLevelsNonBlankCells) {
    Root::ROOT_DebugManager::warningLog().clear();
    MRG_LevelSoftFailsSheet sheet(Export({{"#item", "#1", "#2"},
                                          {"apple1", " 3 ", "1"},
                                          {"pear1", "", "2"},
                                          {"crate", "x", ""},
                                          {"apple1", "9", ""}}),
                                  "1", "LevelSoftFails2_1");
    ASSERT_EQ(sheet.Values().size(), 2u);
    // The first row of a repeated item wins: the later "9" is dropped with a warning and does not
    // replace "3".
    EXPECT_EQ(sheet.Values().at("apple1"), "3");
    EXPECT_EQ(sheet.Values().at("crate"), "x");
    EXPECT_TRUE(Warned("Repeated item in LevelSoftFails: apple1"));
}

// Both gaps leave the sheet empty but differ in weight: a missing #item column is an error, while
// a missing column for the level is a warning.
TEST(MergeLevelSheets, SoftFailsWithoutTheirColumnsStoreNothing) {
    {
        engine::LogCapture log;
        MRG_LevelSoftFailsSheet sheet(Export({{"#object", "#1"}, {"apple1", "3"}}), "1", "LevelSoftFails2_1");
        EXPECT_TRUE(sheet.Values().empty());
        EXPECT_TRUE(log.Contains("Column #item is missing!", engine::LogLevel::Error));
    }
    engine::LogCapture log;
    Root::ROOT_DebugManager::warningLog().clear();
    // The sheet has an item column but nothing for level 1. The value under #2 belongs to another
    // level and must not be used instead.
    MRG_LevelSoftFailsSheet sheet(Export({{"#item", "#2"}, {"apple1", "3"}}), "1", "LevelSoftFails2_1");
    EXPECT_TRUE(sheet.Values().empty());
    EXPECT_TRUE(Warned("Could not read LevelSoftFails data for level: #1"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// One set of level settings, whether it yields a flying object, and the errors it should cause.
// Here the number of reported fragments is also the exact number of errors.
struct FlyingCase {
    std::string label;
    Rows settings;  // rows under the header "#object", "#3"
    bool flying;
    std::string text;                   // the settings' text form when flying
    std::vector<std::string> reported;  // error prompts expected
};

// The presence of flyingObjectType decides whether there is a result at all: a speed without it
// gives none and no error. Once the type is there, a result is always expected in these cases,
// even for an unknown or non-flying piece, and the problem is reported beside it.
TEST(MergeLevelSheets, FlyingSettingsAreReadAndTheirGapsReported) {
    MRG_PiecesSheet pieces(Export({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl",
                                    "#exceptionalMerge", "#softFailPrice"},
                                   {"feather", "Feather", "", "FLYING", "feather", "1", "", ""},
                                   {"apple1", "Apple", "", "NORMAL", "apple", "1", "", ""}}),
                           "Merge_Config/Pieces");
    // The cases pick from these rows by index: 0 is the type, 1 the speed, 2 the amount and 3 the
    // frequency. Amount and frequency remain range texts such as "8-12", while speed is read as a
    // number and falls back to 0. A missing speed is reported, but the word "fast" is not.
    const Rows full = {{"flyingObjectType", "feather"},
                       {"flyingObjectSpeed", "2"},
                       {"flyingObjectAmount", "1-2"},
                       {"flyingObjectFrequency", "8-12"}};
    const FlyingCase cases[] = {
        {"all four", full, true, "id: feather, amount: 1-2, velocity: 2, frequency: 8-12", {}},
        {"no flying piece", {{"boardWidth", "5"}, {"flyingObjectSpeed", "2"}}, false, "", {}},
        {"no speed", {full[0], full[2], full[3]}, true, "id: feather, amount: 1-2, velocity: 0, frequency: 8-12",
         {"LevelSettings2_3 : Missing flying object setting \"flyingObjectSpeed\""}},
        {"a word for speed", {full[0], {"flyingObjectSpeed", "fast"}, full[2], full[3]}, true,
         "id: feather, amount: 1-2, velocity: 0, frequency: 8-12", {}},
        {"only the piece", {full[0]}, true, "id: feather, amount: , velocity: 0, frequency: ",
         {"\"flyingObjectSpeed\"", "\"flyingObjectAmount\"", "\"flyingObjectFrequency\""}},
        {"no such piece", {{"flyingObjectType", "kite"}, full[1], full[2], full[3]}, true,
         "id: kite, amount: 1-2, velocity: 2, frequency: 8-12", {"The flying object names no piece \"kite\""}},
        {"a piece that does not fly", {{"flyingObjectType", "apple1"}, full[1], full[2], full[3]}, true,
         "id: apple1, amount: 1-2, velocity: 2, frequency: 8-12", {"The flying object is no flying piece \"apple1 (NORMAL)\""}},
    };
    for (const FlyingCase& c : cases) {
        SCOPED_TRACE(c.label);
        Rows rows{{"#object", "#3"}};
        rows.insert(rows.end(), c.settings.begin(), c.settings.end());
        Root::ROOT_LevelSettings settings(Export(rows), "3", "LevelSettings2_3");
        // Started after the settings are built, so the count below covers just the errors raised
        // while the flying settings are read.
        engine::LogCapture log;
        const auto flying = MRG_FlyingSheet::FromLevelSettings(settings, &pieces);
        ASSERT_EQ(flying.has_value(), c.flying);
        if (flying) {
            EXPECT_EQ(flying->ToString(), c.text);
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(c.reported.size()));
        for (const std::string& text : c.reported) EXPECT_TRUE(log.Contains(text, engine::LogLevel::Error)) << text;
    }
}

// Both documents use the level name "5", which makes a mix-up visible: north's board is 2 wide and
// south's is 1. North's extra #6 column holds other sizes that must not be picked up.
TEST(MergeLevelSheets, LoadingReadsTheLevelsColumnsOfItsOwnDocument) {
    engine::World world;
    content_test::ScratchData data(world, "merge_level_sheets");
    // Two locations with level name 5 each: each level reads its own document.
    data.Write("north/Settings.json", Export({{"#object", "#5", "#6"}, {"boardWidth", "2", "4"}, {"boardHeight", "1", "4"}}));
    data.Write("north/5.json", Export({{"A", "B"}, {"apple1(4)", "pear1"}}));
    data.Write("north/Fails.json", Export({{"#item", "#5"}, {"apple1", "2"}}));
    data.Write("south/Settings.json", Export({{"#object", "#5"}, {"boardWidth", "1"}, {"boardHeight", "1"}}));
    data.Write("south/5.json", Export({{"A"}, {"pear1"}}));
    data.Write("south/Fails.json", Export({{"#item", "#5"}}));
    engine::LogCapture log;
    MRG_LevelSheets north, south;
    // Each Load is played to its end before the next begins, so the sheets are in place when they
    // are read below.
    RunToEnd(world, north.Load("3_5", "north", "5", {"Settings", "Fails"}, nullptr));
    RunToEnd(world, south.Load("4_5", "south", "5", {"Settings", "Fails"}, nullptr));

    ASSERT_TRUE(north.LevelDataSheet && north.LevelSettingsSheet && north.LevelSoftFailsSheet);
    // Sheet names are built from the level id and not from the shared level name, so messages
    // about "3_5" and "4_5" can be told apart.
    EXPECT_EQ(north.LevelDataSheet->sheetName, "Merge Level Gameplay 3_5");
    EXPECT_EQ(north.LevelSettingsSheet->sheetName, "LevelSettings3_5");
    EXPECT_EQ(north.LevelSoftFailsSheet->sheetName, "LevelSoftFails3_5");
    EXPECT_EQ(north.LevelDataSheet->MergeLevelData.width, 2);
    EXPECT_EQ(north.LevelDataSheet->MergeLevelData.At(0, 0)->lockLevel, 4);
    EXPECT_EQ(north.LevelSoftFailsSheet->Values().at("apple1"), "2");
    EXPECT_EQ(south.LevelDataSheet->MergeLevelData.width, 1);
    EXPECT_EQ(south.LevelDataSheet->MergeLevelData.At(0, 0)->name, "pear1");
    // A soft-fail file with a header and no rows is a valid empty sheet and causes no error.
    EXPECT_TRUE(south.LevelSoftFailsSheet->Values().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// No file named after level "1" is written, though the settings and soft fails exist. The names
// argument is left empty, and the settings are then found in LevelSettings.json.
TEST(MergeLevelSheets, ALevelWithoutItsGridFileHasAnInvalidGrid) {
    engine::World world;
    content_test::ScratchData data(world, "merge_level_no_grid");
    data.Write("doc/LevelSettings.json", Export({{"#object", "#1"}, {"boardWidth", "2"}, {"boardHeight", "2"}}));
    data.Write("doc/LevelSoftFails.json", Export({{"#item", "#1"}}));
    engine::LogCapture log;
    MRG_LevelSheets sheets;
    RunToEnd(world, sheets.Load("2_1", "doc", "1", {}, nullptr));
    // The grid object is created even without its file, so a non-null pointer does not mean a
    // usable board; IsSheetValid has to be asked too.
    ASSERT_NE(sheets.LevelDataSheet, nullptr);
    EXPECT_FALSE(sheets.LevelDataSheet->IsSheetValid);
    EXPECT_TRUE(log.Contains("Merge Level Gameplay 2_1"));
    // The missing grid does not stop the settings from loading: both size rows are there.
    EXPECT_EQ(sheets.LevelSettingsSheet->Values().size(), 2u);
}

}  // namespace
