/*
 * Runs a minimal time-management main manager against sheet files in a scratch data folder and
 * checks what it loads and when it reports being done. The path goes from the main spreadsheet's
 * document list, through the TM_Config entry, to the configuration document, and from its
 * Locations sheet to one Levels sheet per location. The application start waits on the connector's
 * loaded flag, so broken documents, a stopped loading and a destroyed manager must all still let
 * that flag become true. The tests write their files first, add the manager, start the main
 * spreadsheet and then step the world until the flag changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ROOT_LevelsSheet.h"
#include "core/ROOT_DebugManager.h"
#include "framework/MechanicSheetsFixture.h"
#include "framework/BaseMainManager.h"
#include "framework/MechanicConfigSpreadsheet.h"

namespace TimeManagement {
// A main manager as a mechanic writes one: its own set-up and location preparation.
class TM_TestMainManager : public Mechanics::BaseMainManager {
public:
    // Finishes at once: these tests look at sheets, not at locations.
    engine::Routine LoadLocation() override { co_return; }
    // Lets a test see that the base class runs Init exactly once.
    int initCalls = 0;

protected:
    void Init() override { ++initCalls; }
};
}  // namespace TimeManagement

namespace {

using mechanics_test::MechanicSheetsFixture;
using Mechanics::MechanicsConnector;
using TimeManagement::TM_TestMainManager;

class BaseMainManagerTest : public MechanicSheetsFixture {
protected:
    TM_TestMainManager* AddManager() { return world->CreateObject("tm_main")->AddComponent<TM_TestMainManager>(); }
    // Steps until the mechanic reports its sheets; fails the test when it never does.
    void LoadAll(TM_TestMainManager* manager) {
        // A failed ASSERT leaves only this helper, and the calling test runs on. The limit is
        // StepUntil's default of 600 frames, which is ten seconds of game time at 1/60 s each.
        ASSERT_GE(StepUntil([manager] { return manager->AreSheetsLoaded(); }), 0) << "sheets never reported loaded";
    }
    // Keeps the map's own iteration order, so comparing with a list checks the order as well as
    // the names.
    std::vector<std::string> Locations(const TM_TestMainManager* manager) const {
        std::vector<std::string> names;
        for (auto& [name, sheet] : manager->LocationsLevels()) names.push_back(name);
        return names;
    }
};

TEST_F(BaseMainManagerTest, LoadsItsDocumentAndLevelSheetsThenReportsLoaded) {
    WriteMain({{"TM_Config", "tm_doc"}});
    // Each location row holds the scene, its gameplay document and its story document. Levels are
    // written for the gameplay documents only; nothing exists for cafe_st and bar_st, and the
    // loading still has to end.
    WriteConfig("tm_doc", {{"TipBonus", "10"}}, {{"1_cafe", "cafe_gp", "cafe_st"}, {"4_bar", "bar_gp", "bar_st"}});
    WriteLevels("cafe_gp", {"1_1", "1_2"});
    WriteLevels("bar_gp", {"4_1"});
    TM_TestMainManager* manager = AddManager();
    world->Step(1.0f / 60.0f);

    // The application start waits on this while the main spreadsheet is not even there.
    EXPECT_EQ(TmModel().MainManager.Get(), manager);
    EXPECT_EQ(manager->initCalls, 1);
    EXPECT_FALSE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    // Twenty more frames without a main spreadsheet: the manager must keep waiting and not give up
    // and report itself loaded.
    for (int i = 0; i < 20; ++i) world->Step(1.0f / 60.0f);
    EXPECT_FALSE(manager->AreSheetsLoaded());

    LoadMainSpreadSheet();
    LoadAll(manager);
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    Mechanics::MechanicConfigSpreadsheet* document = manager->ConfigSpreadsheet();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Name(), "TimeManagement_Config");
    EXPECT_EQ(document->SpreadsheetId(), "tm_doc");
    EXPECT_TRUE(document->IsLoaded());
    EXPECT_EQ(TmModel().ConfigSpreadsheet.get(), document);
    EXPECT_EQ(*document->MasterValuesSheet()->Find("TipBonus"), "10");
    ASSERT_NE(document->BalanceSheet(), nullptr);
    // The Speed row comes from the Balance sheet that WriteConfig adds to every document.
    EXPECT_TRUE(document->BalanceSheet()->rows.contains("Speed"));
    EXPECT_EQ(document->TutorialsSheetText(), "");  // no Tutorials file
    EXPECT_EQ(Locations(manager), (std::vector<std::string>{"1_cafe", "4_bar"}));
    EXPECT_EQ(manager->LocationsLevels().at("1_cafe")->rows.keys(), (std::vector<std::string_view>{"1_1", "1_2"}));
    // The type is found from the location's name alone, once the manager has its levels.
    EXPECT_EQ(MechanicsConnector::GetLocationType("4_bar"), "TM");
}

// What each broken document leads to: the mechanic still reports its sheets loaded.
struct BrokenCase {
    const char* name;
    std::vector<std::vector<std::string>> documents;  // the main spreadsheet's list
    bool writeDocument;
    // Has an effect only together with writeDocument; without a document there is no place for the
    // sheet.
    bool writeLocations;
    // False only where the main spreadsheet has no TM_Config entry. Once the entry exists a
    // document object is expected, even if nothing in it could be loaded.
    bool expectDocument;
    std::vector<std::string> expectLocations;
    // An empty string means that no report is checked.
    const char* expectReport;  // a fragment of a warning or error
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BrokenDocumentTest : public BaseMainManagerTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDocumentTest, IsReportedAndStillEndsLoaded) {
    const BrokenCase& c = GetParam();
    WriteMain(c.documents);
    if (c.writeDocument)
        WriteConfig("tm_doc", {}, c.writeLocations ? mechanics_test::Rows{{"1_cafe", "cafe_gp", ""}, {"2_deli", "deli_gp", ""}}
                                                   : mechanics_test::Rows{});
    WriteLevels("cafe_gp", {"1_1"});  // "deli_gp" has no Levels sheet
    TM_TestMainManager* manager = AddManager();
    LoadMainSpreadSheet();
    LoadAll(manager);

    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    EXPECT_EQ(manager->ConfigSpreadsheet() != nullptr, c.expectDocument);
    // In the last case 1_cafe and 2_deli are both listed, but only cafe_gp has a Levels sheet, so
    // 1_cafe alone remains.
    EXPECT_EQ(Locations(manager), c.expectLocations);
    if (c.expectReport[0]) {
        // Either kind of report will do, as the cases differ in whether they end in a warning or
        // an error.
        EXPECT_TRUE(Contains(reports.Warnings(), c.expectReport) || Contains(reports.Errors(), c.expectReport))
            << c.expectReport;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDocumentTest,
    ::testing::Values(
        BrokenCase{"NotListed", {{"Merge_Config", "x"}}, true, true, false, {},
                   "There is no MechanicConfigSpreadsheet for TimeManagement"},
        // Listed under the document's display name only: the key is what the main spreadsheet is asked for.
        BrokenCase{"ListedUnderItsName", {{"TimeManagement_Config", "tm_doc"}}, true, true, false, {},
                   "There is no MechanicConfigSpreadsheet for TimeManagement"},
        BrokenCase{"BlankId", {{"TM_Config", "  "}}, false, false, true, {}, "SpreadSheet ID not set."},
        BrokenCase{"UnsafeId", {{"TM_Config", "../main"}}, false, false, true, {}, "Sheet location refused"},
        BrokenCase{"NoLocationsSheet", {{"TM_Config", "tm_doc"}}, true, false, true, {}, "TimeManagement_Config/Locations"},
        BrokenCase{"MissingDocumentFolder", {{"TM_Config", "nowhere"}}, false, false, true, {},
                   "TimeManagement_Config/MasterValues"},
        BrokenCase{"OneLocationWithoutLevels", {{"TM_Config", "tm_doc"}}, true, true, true, {"1_cafe"}, ""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(BaseMainManagerTest, UnreadableMasterValuesAreReportedAndTheOtherSheetsStillLoad) {
    WriteMain({{"TM_Config", "tm_doc"}});
    WriteConfig("tm_doc", {}, {{"1_cafe", "cafe_gp", ""}});
    // Must come after WriteConfig, which writes a valid file to the same path. The text breaks off
    // inside an array, so it can't be parsed.
    data->Write("tm_doc/MasterValues.json", "{\"values\": [[\"#id\", \"#value\"], [\"TipBonus\"");
    WriteLevels("cafe_gp", {"1_1"});
    TM_TestMainManager* manager = AddManager();
    LoadMainSpreadSheet();
    LoadAll(manager);

    ASSERT_NE(manager->ConfigSpreadsheet(), nullptr);
    ASSERT_NE(manager->ConfigSpreadsheet()->MasterValuesSheet(), nullptr);
    // The sheet object is still there, only without rows, so an unreadable file looks different
    // from a document that wasn't found.
    EXPECT_TRUE(manager->ConfigSpreadsheet()->MasterValuesSheet()->rows.empty());
    EXPECT_TRUE(Contains(reports.Warnings(), "TimeManagement_Config/MasterValues"));
    EXPECT_EQ(Locations(manager), std::vector<std::string>{"1_cafe"});
}

TEST_F(BaseMainManagerTest, TwoLocationsSharingADocumentBothGetItsLevels) {
    WriteMain({{"TM_Config", "tm_doc"}});
    WriteConfig("tm_doc", {}, {{"1_cafe", "shared_gp", ""}, {"2_deli", "shared_gp", ""}});
    WriteLevels("shared_gp", {"1_1"});
    TM_TestMainManager* manager = AddManager();
    LoadMainSpreadSheet();
    LoadAll(manager);

    EXPECT_EQ(Locations(manager), (std::vector<std::string>{"1_cafe", "2_deli"}));
    // Both rows name shared_gp, yet each location needs a sheet object of its own, because the
    // object carries its location's name.
    EXPECT_NE(manager->LocationsLevels().at("1_cafe"), manager->LocationsLevels().at("2_deli"));
    EXPECT_EQ(manager->LocationsLevels().at("2_deli")->sheetName, "2_deli");
}

TEST_F(BaseMainManagerTest, ReloadGivesTheModelTheNewDocumentAndRebuildsTheLevels) {
    WriteMain({{"TM_Config", "tm_doc"}});
    WriteConfig("tm_doc", {{"TipBonus", "10"}}, {{"1_cafe", "cafe_gp", ""}});
    WriteLevels("cafe_gp", {"1_1"});
    TM_TestMainManager* manager = AddManager();
    LoadMainSpreadSheet();
    LoadAll(manager);
    // Holds a share of the old document, so it can still be read after the model has moved on to
    // the new one.
    std::shared_ptr<Mechanics::MechanicConfigSpreadsheet> old = TmModel().ConfigSpreadsheet;

    // Same document id with new contents: 1_cafe is gone and 4_bar takes over its gameplay
    // document. A reload that only added to the levels would leave both names in the map.
    WriteConfig("tm_doc", {{"TipBonus", "12"}}, {{"4_bar", "cafe_gp", ""}});
    engine::RoutineHandle reload = main->StartRoutine(manager->ReloadSheets());
    EXPECT_TRUE(manager->AreSheetsLoaded());  // stays true during the reload
    // The end is taken from the routine's handle, because AreSheetsLoaded is true the whole time
    // and can't show it.
    ASSERT_GE(StepUntil([&reload] { return !reload.IsRunning(); }), 0);

    ASSERT_NE(TmModel().ConfigSpreadsheet, nullptr);
    EXPECT_NE(TmModel().ConfigSpreadsheet, old);
    EXPECT_EQ(*TmModel().ConfigSpreadsheet->MasterValuesSheet()->Find("TipBonus"), "12");
    EXPECT_EQ(*old->MasterValuesSheet()->Find("TipBonus"), "10");  // a holder of the old one keeps it whole
    EXPECT_EQ(Locations(manager), std::vector<std::string>{"4_bar"});
}

TEST_F(BaseMainManagerTest, ALoadingStoppedHalfwayDoesNotHoldTheStartForever) {
    WriteMain({{"TM_Config", "tm_doc"}});
    WriteConfig("tm_doc", {}, {{"1_cafe", "cafe_gp", ""}});
    TM_TestMainManager* manager = AddManager();
    world->Step(1.0f / 60.0f);
    // Deactivating the object stops its routines while it waits for the main spreadsheet.
    manager->gameObject()->SetActive(false);
    world->Step(1.0f / 60.0f);

    // The stopped loading counts as finished, though it has no document. Otherwise an application
    // start that waits on this flag would never get past it.
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    EXPECT_TRUE(Contains(reports.Warnings(), "main manager was stopped before its end"));
    EXPECT_EQ(manager->ConfigSpreadsheet(), nullptr);
}

TEST_F(BaseMainManagerTest, ADestroyedManagerNoLongerCounts) {
    TM_TestMainManager* manager = AddManager();
    world->Step(1.0f / 60.0f);
    EXPECT_FALSE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    world->Destroy(manager->gameObject());
    world->Step(1.0f / 60.0f);
    // The only manager is gone, so there is nobody left to wait for, even though its sheets were
    // never loaded.
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
}

TEST_F(BaseMainManagerTest, TheSampleDataLoadsTheTimeManagementDocument) {
    for (const char* folder : {"main", "tm_config", "cafe_gameplay"}) data->CopyFromSample(folder);
    TM_TestMainManager* manager = AddManager();
    LoadMainSpreadSheet();
    LoadAll(manager);
    ASSERT_NE(manager->ConfigSpreadsheet(), nullptr);
    EXPECT_TRUE(manager->ConfigSpreadsheet()->IsLoaded());
    EXPECT_TRUE(manager->ConfigSpreadsheet()->HasTutorialsSheet());
    EXPECT_EQ(Locations(manager), std::vector<std::string>{"1_cafe"});
    EXPECT_FALSE(manager->LocationsLevels().at("1_cafe")->rows.empty());
    // The message after << is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(reports.Warnings().empty()) << reports.Warnings().front();
}

// The key is built by a static function, so this test needs neither a world nor the fixture.
TEST(MechanicConfigSpreadsheet, SheetsKeyIsTheMechanicKeyAndConfig) {
    EXPECT_EQ(Mechanics::MechanicConfigSpreadsheet::GetSheetsKey("TM"), "TM_Config");
    EXPECT_EQ(Mechanics::MechanicConfigSpreadsheet::GetSheetsKey("M3"), "M3_Config");
}

}  // namespace
