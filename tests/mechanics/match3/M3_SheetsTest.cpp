/*
 * Tests how the match-3 configuration tables are read and what happens to rows and columns that
 * cannot be. Most tests turn rows of strings into sheet text with Export, hand it to a sheet
 * class, and look at the result through Find, AllRows or At. The later ones write sheets into a
 * scratch folder and let M3_ConfigSpreadSheet load them, which needs a started M3_MainConfig in
 * the world. Reports are checked through a LogCapture or the logs of ROOT_DebugManager; those logs
 * are shared, so tests that depend on their content clear them first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/ROOT_LevelSettings.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mechanics/match3/M3_CharactersSheet.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_ConfigSpreadSheet.h"
#include "mechanics/match3/M3_LevelDataSheet.h"
#include "mechanics/match3/M3_MainConfig.h"
#include "mechanics/match3/M3_SpellsSheet.h"
#include "mechanics/match3/M3_TilesSheet.h"
#include "mechanics/merge/MergeTestSupport.h"

namespace Match3 {
namespace {

using MergeTest::Export;
using MergeTest::RunToEnd;
using Rows = std::vector<std::vector<std::string>>;

// The character rows below follow this order: id, level, health, four pool maxima, four spells,
// eleven cells in all. "#Spell4" has to stay last, because the missing column test removes it with
// pop_back.
const std::vector<std::string> kCharactersHeader = {"#id",      "#Level",  "#HP",     "#maxChaos", "#maxSun", "#maxMoon",
                                                    "#maxStar", "#Spell1", "#Spell2", "#Spell3",   "#Spell4"};

// Puts the header in front of the data as the sheet's first row. It is taken by value, so the
// shared kCharactersHeader stays whole when the copy is moved from.
std::string With(std::vector<std::string> header, const Rows& data) {
    Rows rows{std::move(header)};
    rows.insert(rows.end(), data.begin(), data.end());
    return Export(rows);
}

TEST(M3Sheets, ACharacterRowIsKeyedByItsIdAndLevel) {
    // The sheet is read in its constructor, so the capture has to exist before it.
    engine::LogCapture log;
    M3_CharactersSheet sheet(With(kCharactersHeader, {{"N", "2", "120", "10", "20", "30", "40", "DAMAGE", "", "HEAL", ""}}),
                             "M3_Config/Characters");
    ASSERT_TRUE(sheet.IsSheetValid);
    // Id and level are joined with an underscore: "N" at level "2" becomes "N_2", both as the key
    // and in the row's own id. The bare id therefore finds nothing.
    EXPECT_EQ(sheet.Find("N"), nullptr);
    const M3_CharactersSheetData* row = sheet.Find("N_2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, "N_2");
    // The numbers stay text in the row, although a cell that is no whole number gets its row
    // refused.
    EXPECT_EQ(row->hp, "120");
    EXPECT_EQ(row->maxChaos, "10");
    EXPECT_EQ(row->maxStar, "40");
    EXPECT_EQ(row->spell1, "DAMAGE");
    EXPECT_EQ(row->spell2, "");
    EXPECT_EQ(row->spell3, "HEAL");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Words, fractions and empty cells are all refused as numbers. Empty spell cells are fine, as the
// "hero" row shows.
TEST(M3Sheets, ACharacterRowWithANumberThatIsNoWholeNumberIsReportedWithItsRowAndLeftOut) {
    const struct {
        std::string column;
        std::vector<std::string> row;
    } cases[] = {
        {"#HP", {"crow", "1", "ten", "10", "10", "10", "10", "", "", "", ""}},
        {"#maxSun", {"crow", "1", "100", "10", "1.5", "10", "10", "", "", "", ""}},
        {"#maxStar", {"crow", "1", "100", "10", "10", "10", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // This log is static and outlives the pass. Without the clear, the reports of earlier
        // cases would add up and the size check for exactly one would fail.
        Root::ROOT_DebugManager::errorLog().clear();
        engine::LogCapture log;
        M3_CharactersSheet sheet(With(kCharactersHeader, {{"hero", "1", "100", "5", "5", "5", "5", "", "", "", ""}, c.row}),
                                 "M3_Config/Characters");
        EXPECT_NE(sheet.Find("hero_1"), nullptr);
        EXPECT_EQ(sheet.Find("crow_1"), nullptr);
        // Rows are counted from 1 with the header included: the header is row 1, "hero" is row 2
        // and the faulty "crow" is row 3. The good row before it is kept.
        EXPECT_TRUE(log.Contains("Couldn't read Characters Sheet row (3"));
        ASSERT_EQ(Root::ROOT_DebugManager::errorLog().size(), 1u);
        EXPECT_NE(Root::ROOT_DebugManager::errorLog()[0].find("row (3): " + c.column), std::string::npos)
            << Root::ROOT_DebugManager::errorLog()[0];
    }
}

TEST(M3Sheets, ACharactersSheetWithoutRowsIsWarnedOf) {
    // Cleared so that a warning left by an earlier test is not in the log when this one is looked
    // for.
    Root::ROOT_DebugManager::warningLog().clear();
    M3_CharactersSheet sheet(With(kCharactersHeader, {}), "M3_Config/Characters");
    EXPECT_TRUE(MergeTest::Warned("Unable to read data from Characters Sheet"));
}

TEST(M3Sheets, EachMissingColumnIsReportedAndLeavesItsSheetEmpty) {
    const struct {
        std::string label;
        std::string missing;
        // A function rather than a finished sheet, so that the sheet is built inside the loop
        // under that pass's own log capture and not while the table is being set up.
        std::function<size_t()> rows;
    } cases[] = {
        {"spells without #cost", "#cost",
         [] {
             return M3_SpellsSheet(With({"#id", "#name", "#description"}, {{"HEAL", "Heal", ""}}), "M3_Config/Spells")
                 .AllRows()
                 .size();
         }},
        {"tiles without #description", "#description",
         [] { return M3_TilesSheet(With({"#id", "#name"}, {{"Skull", "Skull"}}), "M3_Config/Tiles").AllRows().size(); }},
        {"characters without #Spell4", "#Spell4",
         [] {
             // A copy is shortened, since the shared header is constant. The data row has ten
             // cells to match, which leaves the absent column as the only difference.
             std::vector<std::string> header = kCharactersHeader;
             header.pop_back();
             return M3_CharactersSheet(With(header, {{"a", "1", "1", "1", "1", "1", "1", "", "", ""}}), "M3_Config/Characters")
                 .AllRows()
                 .size();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine::LogCapture log;
        // Each sheet was given one data row, so zero means that row was dropped and not that there
        // was nothing to read.
        EXPECT_EQ(c.rows(), 0u);
        EXPECT_TRUE(log.Contains("Missing column"));
        EXPECT_TRUE(log.Contains(c.missing));
    }
}

TEST(M3Sheets, ASpellsCostIsSplitIntoItsEntries) {
    M3_SpellsSheet sheet(With({"#id", "#name", "#description", "#cost"},
                              {{"CHAOS", "Chaos", "", "10*manaChaos\n5*manaMoon"}, {"FREE", "Free", "", ""}}),
                         "M3_Config/Spells");
    ASSERT_NE(sheet.Find("CHAOS"), nullptr);
    // A line break in the cell separates the entries, which stay unparsed text here. An empty cell
    // gives an empty list and not a list holding one empty string.
    EXPECT_EQ(sheet.Find("CHAOS")->cost, (std::vector<std::string>{"10*manaChaos", "5*manaMoon"}));
    ASSERT_NE(sheet.Find("FREE"), nullptr);
    EXPECT_TRUE(sheet.Find("FREE")->cost.empty());
}

TEST(M3Sheets, ATilesIdIsReadAsItsTypeAndAnUnknownOneIsEmpty) {
    // The factory's report reaches the console in the world's debug mode.
    engine::World world;
    Root::Reach<Root::Switches>().DebugMode(true);
    engine::LogCapture log;
    M3_TilesSheet sheet(With({"#id", "#name", "#description"}, {{"skull", "Skull", "Hits"}, {"Bone", "Bone", ""}}),
                        "M3_Config/Tiles");
    ASSERT_NE(sheet.Find("skull"), nullptr);
    // The key keeps the spelling of the cell while the type is found ignoring case, so "skull" is
    // looked up as written and still is Skull. An unknown id keeps its row, with the type Empty.
    EXPECT_EQ(sheet.Find("skull")->type, M3_NodeTypeEnum::Skull);
    ASSERT_NE(sheet.Find("Bone"), nullptr);
    EXPECT_EQ(sheet.Find("Bone")->type, M3_NodeTypeEnum::Empty);
    EXPECT_TRUE(log.Contains("Unknown node type - Bone"));
}

// The sizes are passed as text so that a test can hand in values that are no numbers. The grid
// gets a raw pointer to the settings, so the callers keep them in a variable declared before the
// grid.
std::unique_ptr<Root::ROOT_LevelSettings> Settings(const std::string& width, const std::string& height) {
    return std::make_unique<Root::ROOT_LevelSettings>(Export({{"#object", "#1"}, {"boardWidth", width}, {"boardHeight", height}}),
                                                      "1", "LevelSettings3_1");
}

// At takes the column first, then the row counted from the one below the header. A note in
// brackets is cut off along with the space before it, so "Diamond (note)" becomes "Diamond". An
// empty cell is still an element, with an empty name, while a row beyond boardHeight gives null
// even though the sheet has it.
TEST(M3Sheets, TheGridIsColumnFirstAndIgnoresRowsBeyondItsHeight) {
    auto settings = Settings("3", "2");
    M3_LevelDataSheet grid(Export({{"A", "B", "C"},
                                   {"Skull", "Fire(burning)", "ice"},
                                   {"Coin", "", "Diamond (note)"},
                                   {"Skull", "Skull", "Skull"}}),
                           "M3 Level Gameplay 3_1", settings.get());
    ASSERT_TRUE(grid.IsSheetValid);
    EXPECT_EQ(grid.BoardLevelData.width, 3);
    EXPECT_EQ(grid.BoardLevelData.height, 2);
    ASSERT_EQ(grid.BoardLevelData.elements.size(), 3u);
    EXPECT_EQ(grid.At(0, 0)->name, "Skull");
    EXPECT_EQ(grid.At(1, 0)->name, "Fire");
    EXPECT_EQ(grid.At(2, 0)->name, "ice");
    EXPECT_EQ(grid.At(0, 1)->name, "Coin");
    EXPECT_EQ(grid.At(1, 1)->name, "");
    EXPECT_EQ(grid.At(2, 1)->name, "Diamond");
    EXPECT_EQ(grid.At(0, 2), nullptr);
}

TEST(M3Sheets, ABoardSizeThatIsNoWholeNumberIsReportedAndTheGridIsRefused) {
    const struct {
        std::string width, height, error;
    } cases[] = {
        {"x", "4", "Wrong value in boardWidth, should be int."},
        {"4", "2.5", "Wrong value in boardHeight, should be int."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        engine::LogCapture log;
        auto settings = Settings(c.width, c.height);
        M3_LevelDataSheet grid(Export({{"A", "B", "C", "D"}, {"Skull", "Skull", "Skull", "Skull"}}), "M3 Level Gameplay 3_1",
                               settings.get());
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
        // The product is zero as soon as either side is, so the test does not fix what becomes of
        // the side that could be read.
        EXPECT_EQ(grid.BoardLevelData.width * grid.BoardLevelData.height, 0);
        EXPECT_FALSE(grid.IsSheetValid);
    }
}

TEST(M3Sheets, AGridWithoutItsSizeSettingsIsReported) {
    engine::LogCapture log;
    // Only the width is given, and the report has to name the setting that is absent.
    Root::ROOT_LevelSettings settings(Export({{"#object", "#1"}, {"boardWidth", "3"}}), "1", "LevelSettings3_1");
    M3_LevelDataSheet grid(Export({{"A"}, {"Skull"}}), "M3 Level Gameplay 3_1", &settings);
    EXPECT_FALSE(grid.IsSheetValid);
    EXPECT_TRUE(log.Contains("boardHeight"));
}

// The scene's configuration holder and main configuration, started.
M3_MainConfig* AddMainConfig(engine::World& world) {
    engine::GameObject* holder = world.CreateObject("Mechanic_M3");
    holder->AddComponent<M3_ConfigManager>();
    auto* config = holder->AddComponent<M3_MainConfig>();
    // One frame lets the added components start before a test changes the configuration or loads a
    // document.
    world.Step(1.0f / 60.0f);
    return config;
}

// Writes the four sheets the document reads. The characters go into "Heroes.json", which the test
// of the sheet names matches by setting CharactersWorksheet. The objectives sheet is a header
// without rows, and it still counts as present once loaded.
void WriteMatch3Sheets(const content_test::ScratchData& data) {
    data.Write("doc/Tiles.json", Export({{"#id", "#name", "#description"}, {"Skull", "Skull", ""}}));
    data.Write("doc/Spells.json", Export({{"#id", "#name", "#description", "#cost"}, {"HEAL", "Heal", "", "5*manaSun"}}));
    data.Write("doc/Heroes.json", With(kCharactersHeader, {{"hero", "1", "100", "10", "10", "10", "10", "HEAL", "", "", ""}}));
    data.Write("doc/Objectives.json",
               Export({{"#name", "#display_name", "#description_without_param", "#description_with_param"}}));
}

TEST(M3Sheets, TheDocumentReadsItsFourSheetsByTheMainConfigurationsNames) {
    engine::World world;
    content_test::ScratchData data(world, "m3_document_names");
    WriteMatch3Sheets(data);
    // The name is changed after the configuration has started but before Load, so this holds only
    // as long as the names are read at loading time.
    AddMainConfig(world)->CharactersWorksheet = "Heroes";
    M3_ConfigSpreadSheet document("doc");
    // Load has to be run to its end in the world before the sheets are looked at.
    RunToEnd(world, document.Load());
    ASSERT_NE(document.TilesSheet(), nullptr);
    EXPECT_EQ(document.TilesSheet()->Find("Skull")->type, M3_NodeTypeEnum::Skull);
    ASSERT_NE(document.SpellsSheet(), nullptr);
    EXPECT_NE(document.SpellsSheet()->Find("HEAL"), nullptr);
    ASSERT_NE(document.CharactersSheet(), nullptr);
    // The sheet's name is "M3_Config/" followed by the configured worksheet name, so reports name
    // the sheet that was really read.
    EXPECT_EQ(document.CharactersSheet()->sheetName, "M3_Config/Heroes");
    EXPECT_NE(document.CharactersSheet()->Find("hero_1"), nullptr);
    EXPECT_NE(document.ObjectiveSheet(), nullptr);
}

TEST(M3Sheets, AMissingSheetIsWarnedOfAndStaysAbsent) {
    engine::World world;
    content_test::ScratchData data(world, "m3_document_missing");
    WriteMatch3Sheets(data);
    // Removed after the full set was written, so this is the only gap. The tiles sheet must still
    // load, which shows that one absent sheet does not stop the others.
    std::filesystem::remove(data.Root() / "doc" / "Spells.json");
    AddMainConfig(world);
    engine::LogCapture log;
    M3_ConfigSpreadSheet document("doc");
    RunToEnd(world, document.Load());
    EXPECT_EQ(document.SpellsSheet(), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't load Spells sheet!", engine::LogLevel::Warning));
    EXPECT_NE(document.TilesSheet(), nullptr);
}

// The files are all in place here, so it is the absent configuration alone that keeps the sheets
// from being built. That is logged as an error, while a single missing sheet is a warning.
TEST(M3Sheets, WithoutAMainConfigurationNoMatch3SheetIsBuilt) {
    engine::World world;
    content_test::ScratchData data(world, "m3_document_no_config");
    WriteMatch3Sheets(data);
    engine::LogCapture log;
    M3_ConfigSpreadSheet document("doc");
    RunToEnd(world, document.Load());
    EXPECT_TRUE(log.Contains("Failed to load M3 sheets. Main config of m3 is null!", engine::LogLevel::Error));
    EXPECT_EQ(document.TilesSheet(), nullptr);
    EXPECT_EQ(document.CharactersSheet(), nullptr);
}

}  // namespace
}  // namespace Match3
