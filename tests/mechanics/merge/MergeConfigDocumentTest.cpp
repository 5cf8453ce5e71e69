/*
 * Checks that the merge configuration document loads its sheets from JSON and answers lookups by
 * id, by hierarchy and by name. Most tests put sheets into a scratch directory, add a main
 * configuration to a world, run the document's Load to its end there and then query the typed
 * sheets. The main configuration has to exist before Load, since it supplies the worksheet names
 * and without it the merge sheets stay null. The last test loads the shipped sample in the same
 * way and follows the references between pieces, producers, objectives and levels.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/ROOT_LevelsSheet.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_LevelSheets.h"
#include "mechanics/merge/MRG_MainConfig.h"
#include "mechanics/merge/MergeMechanic.h"
#include "mechanics/merge/MergeTestSupport.h"

namespace {

using namespace Merge;
using MergeTest::Export;
using MergeTest::RunToEnd;

// A merge scene's configuration holder and main configuration, started.
MRG_MainConfig* AddMainConfig(engine::World& world) {
    // Both components sit on one object, and the single step lets them start before a document
    // asks for them. The world owns the result; a test may still change its worksheet names until
    // Load runs.
    engine::GameObject* holder = world.CreateObject("Mechanic_MRG");
    holder->AddComponent<MRG_ConfigManager>();
    auto* config = holder->AddComponent<MRG_MainConfig>();
    world.Step(1.0f / 60.0f);
    return config;
}

// Writes a minimal set of six sheets under "doc", with the column names first and one data row
// each. Only the pieces sheet's file name varies, so a test can move it away from the usual name.
void WriteMergeSheets(const content_test::ScratchData& data, const std::string& piecesName) {
    data.Write("doc/" + piecesName + ".json",
               Export({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge",
                        "#softFailPrice"},
                       {"apple1", "Apple", "", "NORMAL", "apple", "1", "", ""}}));
    // The basket's "#lifes" is left blank on purpose; the first test relies on how a blank is
    // read.
    data.Write("doc/Productable.json", Export({{"#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"},
                                               {"basket", "apple1", "0", "1", ""}}));
    data.Write("doc/EnergyOrb.json", Export({{"#id", "#amount"}, {"orb1", "5"}}));
    data.Write("doc/Coin.json", Export({{"#id", "#amount"}, {"coin1", "10"}}));
    data.Write("doc/Hierarchies.json",
               Export({{"#hierarchy", "#displayName", "#labelColor", "#art"}, {"apple", "apples", "C0392B", ""}}));
    data.Write("doc/Objectives.json", Export({{"#name", "#display_name", "#description_without_param",
                                               "#description_with_param"},
                                              {"MERGE", "Merge", "Merge pieces", "Merge these"}}));
}

TEST(MergeConfigDocument, ReadsItsSixSheetsByTheMainConfigurationsNames) {
    engine::World world;
    content_test::ScratchData data(world, "merge_document_names");
    WriteMergeSheets(data, "Fruit");
    MRG_MainConfig* config = AddMainConfig(world);
    // Changed before Load, which looks up the name. Only "Fruit.json" was written, so a document
    // that ignored this setting would find no pieces sheet.
    config->PiecesWorksheet = "Fruit";
    engine::LogCapture log;
    MRG_ConfigSpreadsheet document("doc");
    RunToEnd(world, document.Load());
    EXPECT_TRUE(document.IsLoaded());
    ASSERT_NE(document.MRG_PiecesSheet(), nullptr);
    // The sheet's name is built from the document's own name and not from the directory "doc" it
    // was read from.
    EXPECT_EQ(document.MRG_PiecesSheet()->sheetName, "Merge_Config/Fruit");
    EXPECT_NE(document.MRG_PiecesSheet()->GetMergePiecesSheetDataById("apple1"), nullptr);
    // A blank number of lifes reads as -1, which keeps it apart from a written 0.
    EXPECT_EQ(document.MRG_ProductablePiecesSheet()->GetPieceById("basket")->lifes, -1);
    EXPECT_EQ(document.MRG_EnergyOrbSheet()->GetPieceById("orb1")->amount, 5);
    EXPECT_EQ(document.MRG_CoinSheet()->GetPieceById("coin1")->amount, 10);
    EXPECT_NE(document.MRG_HierarchiesSheet()->GetPieceByHierarchy("apple"), nullptr);
    EXPECT_NE(document.MRG_ObjectiveSheet()->GetObjectiveByName("MERGE"), nullptr);
}

TEST(MergeConfigDocument, AMissingSheetIsReportedAndLeftEmptyAndTheOthersLoad) {
    engine::World world;
    content_test::ScratchData data(world, "merge_document_missing");
    WriteMergeSheets(data, "Pieces");
    // Removed after the full set is written, so the Coin sheet is the only difference from a
    // complete document.
    std::filesystem::remove(data.Root() / "doc" / "Coin.json");
    AddMainConfig(world);
    engine::LogCapture log;
    MRG_ConfigSpreadsheet document("doc");
    RunToEnd(world, document.Load());
    // A sheet that could not be read is still an object, marked invalid, whose lookups give null.
    // That differs from having no main configuration, where the pointer itself is null.
    ASSERT_NE(document.MRG_CoinSheet(), nullptr);
    EXPECT_FALSE(document.MRG_CoinSheet()->IsSheetValid);
    EXPECT_EQ(document.MRG_CoinSheet()->GetPieceById("coin1"), nullptr);
    EXPECT_TRUE(log.Contains("Merge_Config/Coin"));
    EXPECT_TRUE(document.MRG_PiecesSheet()->IsSheetValid);
    // A sheet other than the missing one still has its rows, so one failure does not end the load.
    EXPECT_EQ(document.MRG_EnergyOrbSheet()->GetPieceById("orb1")->amount, 5);
}

TEST(MergeConfigDocument, WithoutAMainConfigurationTheMergeSheetsStayUnset) {
    engine::World world;
    content_test::ScratchData data(world, "merge_document_no_config");
    WriteMergeSheets(data, "Pieces");
    engine::LogCapture log;
    MRG_ConfigSpreadsheet document("doc");
    RunToEnd(world, document.Load());
    // Loaded means only that Load ran to its end. The merge sheets can still be null, so a caller
    // has to check them separately.
    EXPECT_TRUE(document.IsLoaded());
    EXPECT_EQ(document.MRG_PiecesSheet(), nullptr);
    EXPECT_EQ(document.MRG_CoinSheet(), nullptr);
    EXPECT_EQ(document.MRG_ObjectiveSheet(), nullptr);
}

TEST(MergeConfigDocument, TheMechanicHandsTheRegistryItsDocument) {
    // Registered before the connector's Init, so that the mechanic is known when its types are
    // looked up.
    RegisterMergeMechanic();
    Mechanics::MechanicsConnector::Init();
    const Mechanics::MechanicsTypes* types = Mechanics::MechanicsConnector::GetMechanicTypes("MRG");
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->configSpreadSheetType.className, "Merge.MRG_ConfigSpreadsheet");
    // The registry makes the document from its registered type, and the argument becomes its
    // spreadsheet id; the name "Merge_Config" is the document's own. The cast below proves that
    // the right class was made.
    auto document = types->configSpreadSheetType.Create("mrg_config");
    ASSERT_NE(dynamic_cast<MRG_ConfigSpreadsheet*>(document.get()), nullptr);
    EXPECT_EQ(document->Name(), "Merge_Config");
    EXPECT_EQ(document->SpreadsheetId(), "mrg_config");
}

// A level of the sample with the size its grid must have. The id is the row's key in the Levels
// sheet, and both id and name are passed on when the level's sheets are loaded.
struct SampleLevel {
    std::string id, name;
    int width, height;
};

// The shipped documents: every sheet loads without a report, and what the sheets name exists.
TEST(MergeConfigDocument, TheSampleDocumentsLoadWithoutAReportedProblem) {
    engine::World world;
    content_test::ScratchData data(world, "merge_sample");
    data.CopyFromSample("mrg_config");
    data.CopyFromSample("orchard_gameplay");
    // The sample names its pieces worksheet in the orchard's configuration.
    AddMainConfig(world)->PiecesWorksheet = "BoardItems";
    engine::LogCapture log;
    // These logs are static and shared by the whole process, so they are emptied first; otherwise
    // messages left by earlier tests would fail the comparison at the end.
    Root::ROOT_DebugManager::warningLog().clear();
    Root::ROOT_DebugManager::errorLog().clear();

    MRG_ConfigSpreadsheet document("mrg_config");
    RunToEnd(world, document.Load());
    // An assertion rather than an expectation, because the code below dereferences these sheets.
    ASSERT_TRUE(document.MRG_PiecesSheet() && document.MRG_ProductablePiecesSheet() && document.MRG_EnergyOrbSheet() &&
                document.MRG_CoinSheet() && document.MRG_HierarchiesSheet() && document.MRG_ObjectiveSheet());
    ASSERT_NE(document.MasterValuesSheet(), nullptr);
    const MRG_PiecesSheet& pieces = *document.MRG_PiecesSheet();
    const std::vector<std::string> ids = {"apple1", "apple2", "apple3", "apple4", "pear1", "pear2", "pear3", "basket",
                                          "tree",   "crate",  "orb1",   "wand",   "coin1", "feather", "abyss"};
    // Each piece must exist, and its hierarchy must have a row of its own in the Hierarchies
    // sheet.
    for (const std::string& id : ids) {
        const MergePiecesSheetData* piece = pieces.GetMergePiecesSheetDataById(id);
        ASSERT_NE(piece, nullptr) << id;
        EXPECT_NE(document.MRG_HierarchiesSheet()->GetPieceByHierarchy(piece->hierarchy), nullptr) << id;
    }
    // The apples run from level 1 to 4, so 4 is the last, and the piece after level 1 is apple2.
    EXPECT_TRUE(pieces.IsLastInHierarchy("NORMAL", "apple", 4));
    EXPECT_EQ(pieces.GetNextPieceInHierarchy("NORMAL", "apple", 1)->id, "apple2");
    // An item may carry a suffix in brackets, which is cut off before the lookup: "apple1(2)"
    // becomes "apple1". Without a bracket find gives npos, and substr keeps the whole text.
    for (const auto& [id, producer] : document.MRG_ProductablePiecesSheet()->AllRows())
        for (const std::string& item : producer.itemsToProduct)
            EXPECT_NE(pieces.GetMergePiecesSheetDataById(item.substr(0, item.find('('))), nullptr) << id << ": " << item;
    EXPECT_EQ(pieces.GetMergePiecesSheetDataById("orb1")->type, "EnergyOrb");
    EXPECT_EQ(document.MRG_EnergyOrbSheet()->GetPieceById("orb1")->amount, 5);
    EXPECT_EQ(pieces.GetMergePiecesSheetDataById("coin1")->type, "COIN");
    EXPECT_GT(document.MRG_CoinSheet()->GetPieceById("coin1")->amount, 0);

    // Every objective kind a level names has its texts.
    std::ifstream levelsFile(data.Root() / "orchard_gameplay" / "Levels.json");
    // The extra brackets around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened gives an empty text.
    const std::string levelsText((std::istreambuf_iterator<char>(levelsFile)), std::istreambuf_iterator<char>());
    Root::ROOT_LevelsSheet levels(levelsText, "orchard_gameplay/Levels");
    // Level 2_2 is the only one that is not square, 6 wide and 7 high, so it is the one that would
    // reveal a swapped width and height.
    const SampleLevel samples[] = {{"2_1", "1", 5, 5}, {"2_2", "2", 6, 7}, {"2_3", "3", 7, 7}};
    for (const SampleLevel& level : samples) {
        SCOPED_TRACE(level.id);
        ASSERT_TRUE(levels.rows.contains(level.id));
        const Root::ROOT_LevelSheetData& row = levels.rows.at(level.id);
        for (std::string_view kind : {row.goal, row.sO1, row.sO2, row.sO3}) {
            // A level may leave an objective slot blank, so blanks are passed over here; the goal
            // is required and is checked after the loop.
            if (kind.empty()) continue;
            EXPECT_NE(document.MRG_ObjectiveSheet()->GetObjectiveByName(std::string(kind)), nullptr) << kind;
        }
        EXPECT_FALSE(row.goal.empty());

        MRG_LevelSheets sheets;
        RunToEnd(world, sheets.Load(level.id, "orchard_gameplay", level.name, {}, &pieces));
        ASSERT_TRUE(sheets.LevelDataSheet && sheets.LevelDataSheet->IsSheetValid);
        EXPECT_EQ(sheets.LevelDataSheet->MergeLevelData.width, level.width);
        EXPECT_EQ(sheets.LevelDataSheet->MergeLevelData.height, level.height);
        // At takes the row first and then the column, the reverse of the width and height order in
        // the table above. A null would mean a cell whose content could not be resolved.
        for (int r = 0; r < level.height; ++r)
            for (int c = 0; c < level.width; ++c)
                EXPECT_NE(sheets.LevelDataSheet->MergeLevelData.At(r, c), nullptr) << r << "," << c;
        EXPECT_FALSE(sheets.LevelSoftFailsSheet->Values().empty());
        const auto flying = MRG_FlyingSheet::FromLevelSettings(*sheets.LevelSettingsSheet, &pieces);
        // Flying settings are optional: they give a value only for level 2_3, and the other two
        // must give none rather than an empty sheet.
        EXPECT_EQ(flying.has_value(), level.id == "2_3");
    }
    // Checked last, so that it covers the document and all three levels. Both logs are compared
    // with an empty list, so a failure prints the messages themselves.
    EXPECT_EQ(Root::ROOT_DebugManager::errorLog(), std::vector<std::string>{});
    EXPECT_EQ(Root::ROOT_DebugManager::warningLog(), std::vector<std::string>{});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
