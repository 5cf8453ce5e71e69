/*
 * Checks how rows of the master values sheets end up in a mechanic's typed fields, and what
 * happens to rows that fit no field. The first half applies a single row straight from memory; the
 * second half runs the whole path with files, managers and a balance configuration. There the
 * game's rows are applied first and the mechanic's rows over them, once both the core's main
 * sheets and the mechanic's own loading are done. Rows without a matching field are kept as text
 * in a remainder map, where a later row replaces an earlier one of the same name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/MasterValuesSheet.h"
#include "framework/MechanicSheetsFixture.h"
#include "framework/BaseBalanceConfig.h"
#include "framework/BaseConfigManager.h"
#include "framework/BaseMainManager.h"
#include "framework/MechanicValues.h"

namespace TimeManagement {
class TM_TestValues : public Mechanics::MechanicValues {
public:
    // No test row writes 1 to TipBonus or 3 to Speed, so finding these values later proves that
    // the field was left alone.
    float TipBonus = 1.0f;
    float Speed = 3.0f;
    // Pairs each row name with a pointer into this very object; applying a sheet writes through
    // these pointers.
    std::vector<Field> Fields() override { return {{"TipBonus", &TipBonus}, {"Speed", &Speed}}; }
};
// Leaves Fields as the base class has it, so no row finds a field.
class TM_NoFieldValues : public Mechanics::MechanicValues {};
class TM_TestBalanceConfig : public Mechanics::BaseBalanceConfig {};
class TM_TestConfigManager : public Mechanics::BaseConfigManager {};
class TM_ValuesMainManager : public Mechanics::BaseMainManager {
public:
    engine::Routine LoadLocation() override { co_return; }

protected:
    void Init() override {}
};
}  // namespace TimeManagement

namespace {

using mechanics_test::MechanicSheetsFixture;
using mechanics_test::Rows;
using Mechanics::MechanicValues;
using namespace TimeManagement;

struct RowCase {
    const char* name;
    std::string rowName, text;
    float tipBonus;          // the field afterwards (1 before)
    const char* restEntry;   // what the remainder holds under rowName, or null for nothing
    // A warning is due only when the field exists but its text can't be read as a number. A row
    // without a field is normal and stays silent.
    bool warned;
};

class MasterValuesRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(MasterValuesRowTest, SetsTheFieldOrKeepsTheRowAsText) {
    const RowCase& c = GetParam();
    content_test::Reports reports;
    engine::World world;
    auto* values = world.CreateObject("values")->AddComponent<TM_TestValues>();
    // The sheet is built from JSON in memory, a header and one row, so this test needs no files
    // and no stepping.
    Root::MasterValuesSheet sheet(mechanics_test::SheetJson({{"#id", "#value"}, {c.rowName, c.text}}), "Game/MasterValues");
    MechanicValues::RestOfMasterValuesMap rest;

    MechanicValues::ApplyMasterValues(sheet, *values, rest);

    EXPECT_FLOAT_EQ(values->TipBonus, c.tipBonus);
    // The row must not touch the field next to it.
    EXPECT_FLOAT_EQ(values->Speed, 3.0f);
    if (c.restEntry) {
        EXPECT_EQ(rest, (MechanicValues::RestOfMasterValuesMap{{c.rowName, c.restEntry}}));
    } else {
        EXPECT_TRUE(rest.empty());
    }
    EXPECT_EQ(!reports.Warnings().empty(), c.warned);
}

// "2,5" is read with the comma as decimal sign and gives 2.5. "1,000.5" has both signs and is
// refused, so the field keeps 1 and the row doesn't go to the remainder either. "tipBonus" differs
// from "TipBonus" in one letter's case, which is enough to make it an unknown row.
INSTANTIATE_TEST_SUITE_P(
    Cases, MasterValuesRowTest,
    ::testing::Values(RowCase{"DecimalComma", "TipBonus", "2,5", 2.5f, nullptr, false},
                      RowCase{"DecimalPoint", "TipBonus", "0.75", 0.75f, nullptr, false},
                      RowCase{"Negative", "TipBonus", "-4", -4.0f, nullptr, false},
                      RowCase{"NotANumber", "TipBonus", "fast", 1.0f, nullptr, true},
                      RowCase{"Empty", "TipBonus", "", 1.0f, nullptr, true},
                      RowCase{"CommaAndPoint", "TipBonus", "1,000.5", 1.0f, nullptr, true},
                      RowCase{"OtherLetterCase", "tipBonus", "7", 1.0f, "7", false},
                      RowCase{"NoSuchField", "DailyBonus", "50", 1.0f, "50", false}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

class BalanceConfigTest : public MechanicSheetsFixture {
protected:
    // The game's and the mechanic's master values, one location-less document.
    void WriteSheets() {
        // TipBonus and GameOnly stand only in the game's rows, while Shared and Speed stand in
        // both sheets with different values, so the result shows which one was applied last.
        WriteMain({{"TM_Config", "tm_doc"}}, {{"TipBonus", "1,5"}, {"Shared", "game"}, {"Speed", "4"}, {"GameOnly", "g"}});
        WriteConfig("tm_doc", {{"Speed", "6,25"}, {"Shared", "mech"}}, {});
    }
    // Returns an empty object, so that each test chooses which values component, if any, sits
    // beside the balance configuration.
    engine::GameObject* AddMechanic() {
        world->CreateObject("tm_config")->AddComponent<TM_TestConfigManager>();
        world->CreateObject("tm_main")->AddComponent<TM_ValuesMainManager>();
        return world->CreateObject("tm_balance");
    }
};

TEST_F(BalanceConfigTest, MechanicRowsComeAfterTheGameRowsOnceEverySheetIsLoaded) {
    WriteSheets();
    engine::GameObject* object = AddMechanic();
    auto* values = object->AddComponent<TM_TestValues>();
    auto* config = object->AddComponent<TM_TestBalanceConfig>();
    LoadMainSpreadSheet();
    // The pointer is tested first, because the model may have no main manager yet when the
    // stepping begins.
    ASSERT_GE(StepUntil([] { return TmModel().MainManager && TmModel().MainManager->AreSheetsLoaded(); }), 0);
    for (int i = 0; i < 10; ++i) world->Step(1.0f / 60.0f);
    // Still waiting for the core's main sheets.
    EXPECT_FALSE(config->DefaultsApplied());
    EXPECT_FLOAT_EQ(values->TipBonus, 1.0f);

    // Set by hand because the fixture's main manager has an empty Start and never gets there
    // itself.
    main->MainSheetsLoaded = true;
    ASSERT_GE(StepUntil([config] { return config->DefaultsApplied(); }), 0);
    EXPECT_EQ(config->DefaultMechanicValues(), values);
    EXPECT_FLOAT_EQ(values->TipBonus, 1.5f);
    // Speed was 4 in the game's rows and "6,25" in the mechanic's; the later one wins. In the same
    // way Shared ends as "mech" in the remainder below.
    EXPECT_FLOAT_EQ(values->Speed, 6.25f);
    EXPECT_EQ(config->RestOfMasterValues(),
              (MechanicValues::RestOfMasterValuesMap{{"GameOnly", "g"}, {"Shared", "mech"}}));
    ASSERT_TRUE(TmModel().ConfigManager);
    EXPECT_EQ(TmModel().ConfigManager->BalanceConfig(), config);
}

TEST_F(BalanceConfigTest, AValuesClassWithoutFieldsPutsEveryRowInTheRemainder) {
    WriteSheets();
    engine::GameObject* object = AddMechanic();
    object->AddComponent<TM_NoFieldValues>();
    auto* config = object->AddComponent<TM_TestBalanceConfig>();
    LoadMainSpreadSheet();
    main->MainSheetsLoaded = true;
    ASSERT_GE(StepUntil([config] { return config->DefaultsApplied(); }), 0);
    // The remainder keeps the text as it was written: "6,25" stays with its comma and isn't turned
    // into a number.
    EXPECT_EQ(config->RestOfMasterValues(), (MechanicValues::RestOfMasterValuesMap{
                                                {"GameOnly", "g"}, {"Shared", "mech"}, {"Speed", "6,25"}, {"TipBonus", "1,5"}}));
}

TEST_F(BalanceConfigTest, WithoutAValuesComponentItIsReportedAndNothingRegisters) {
    WriteSheets();
    engine::GameObject* object = AddMechanic();
    object->AddComponent<TM_TestBalanceConfig>();
    // One step is enough, with no spreadsheet loaded: the check for the component doesn't wait for
    // any sheets.
    world->Step(1.0f / 60.0f);
    EXPECT_TRUE(Contains(reports.Errors(),
                         "MechanicValues component for TIME_MANAGEMENT is not connected to mechanic's BalanceConfig!"));
    // The configuration manager itself is registered; only its balance configuration stays empty.
    ASSERT_TRUE(TmModel().ConfigManager);
    EXPECT_EQ(TmModel().ConfigManager->BalanceConfig(), nullptr);
}

TEST_F(BalanceConfigTest, TheFirstBalanceConfigurationStays) {
    WriteSheets();
    engine::GameObject* first = AddMechanic();
    first->AddComponent<TM_TestValues>();
    auto* kept = first->AddComponent<TM_TestBalanceConfig>();
    // A complete second set, with values of its own, so it isn't turned away for lacking a
    // component.
    engine::GameObject* second = world->CreateObject("tm_balance_2");
    second->AddComponent<TM_TestValues>();
    second->AddComponent<TM_TestBalanceConfig>();
    LoadMainSpreadSheet();
    main->MainSheetsLoaded = true;
    ASSERT_GE(StepUntil([kept] { return kept->DefaultsApplied(); }), 0);
    // One more frame gives the second configuration another chance to take the first one's place.
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(TmModel().ConfigManager->BalanceConfig(), kept);
}

TEST_F(BalanceConfigTest, WithoutADocumentOnlyTheGameRowsApply) {
    // The document list is empty, so the mechanic's loading ends without a document. The balance
    // configuration must not wait for one and applies the game's Speed of 4.
    WriteMain({}, {{"Speed", "4"}});
    engine::GameObject* object = AddMechanic();
    auto* values = object->AddComponent<TM_TestValues>();
    auto* config = object->AddComponent<TM_TestBalanceConfig>();
    LoadMainSpreadSheet();
    main->MainSheetsLoaded = true;
    ASSERT_GE(StepUntil([config] { return config->DefaultsApplied(); }), 0);
    EXPECT_FLOAT_EQ(values->Speed, 4.0f);
    // The only row found its field, so nothing is left over.
    EXPECT_TRUE(config->RestOfMasterValues().empty());
}

}  // namespace
