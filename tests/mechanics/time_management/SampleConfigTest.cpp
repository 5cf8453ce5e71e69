// The sample "TimeManagement_Config" document gives the café every balance value that has
// no built-in default, and its rows read cleanly into the mechanic's values.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/BalanceSheet.h"
#include "content/ContentTestSupport.h"
#include "content/MasterValuesSheet.h"
#include "engine/core/World.h"
#include "mechanics/time_management/shell/TM_MasterValuesNames.h"
#include "mechanics/time_management/shell/TM_MechanicValues.h"

namespace {

using TimeManagement::TM_MasterValuesNames;

// The file buffer is copied into the stream in one go, so the text arrives unchanged. A sheet that
// can't be opened raises no error here: the result is an empty string, and it is left to the
// calling test's checks to fail.
std::string ReadSample(const std::string& sheet) {
    std::ifstream in(std::string(GAME_TEST_DATA_DIR) + "/tm_config/" + sheet + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SampleConfig, MasterValuesHoldTheValuesWithoutADefault) {
    content_test::Reports reports;
    const Root::MasterValuesSheet sheet(ReadSample("MasterValues"), "TimeManagement_Config/MasterValues");
    // The six cooker and timer names are looked up with this suffix, the eight names before them
    // without it.
    const std::string cafe = "%1_cafe";
    for (const std::string& name :
         {TM_MasterValuesNames::OPERATIVE_GAMEPLAY_SPEED, TM_MasterValuesNames::DEFAULT_INVENTORY_SIZE,
          TM_MasterValuesNames::COOKING_TIME, TM_MasterValuesNames::SIMPLE_SERVICE_THINK_TIME,
          TM_MasterValuesNames::PROGRESS_SPEED, TM_MasterValuesNames::TIP_FOR_ORDER, TM_MasterValuesNames::EXTRA_TIP_FOR_ITEM,
          TM_MasterValuesNames::RESTOCK_EXTRA_CAPACITY, TM_MasterValuesNames::COOKER_RAW_TIME + cafe,
          TM_MasterValuesNames::COOKER_DONE_TIME + cafe, TM_MasterValuesNames::COOKER_BURNED_TIME + cafe,
          TM_MasterValuesNames::TIMER_RAW_TIME + cafe, TM_MasterValuesNames::TIMER_DONE_TIME + cafe,
          TM_MasterValuesNames::TIMER_BURNED_TIME + cafe}) {
        // -1 serves as both the starting value and the fallback, so a missing row fails the range
        // check as well as the lookup, while a legitimate 0 passes.
        float value = -1;
        EXPECT_TRUE(sheet.TryGetValue(name, value, -1)) << name;
        EXPECT_GE(value, 0) << name;
    }
    float inventory = 0;
    ASSERT_TRUE(sheet.TryGetValue(TM_MasterValuesNames::DEFAULT_INVENTORY_SIZE, inventory, 0));
    EXPECT_GE(inventory, 1.0f);  // a worker must be able to carry something
}

TEST(SampleConfig, EveryRowReadsAsANumberIntoTheValues) {
    // Stands before the sheet so that warnings raised while the sheet is being read are collected
    // too.
    content_test::Reports reports;
    engine::World world;
    auto* values = world.CreateObject("values")->AddComponent<TimeManagement::TM_MechanicValues>();
    const Root::MasterValuesSheet sheet(ReadSample("MasterValues"), "TimeManagement_Config/MasterValues");
    Mechanics::MechanicValues::RestOfMasterValuesMap rest;
    Mechanics::MechanicValues::ApplyMasterValues(sheet, *values, rest);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(reports.Warnings().empty()) << reports.Warnings().front();
    EXPECT_FLOAT_EQ(values->thinkTime, 2.0f);
    // Rows without a field on the component end up in rest instead of being dropped; the gameplay
    // speed is one of them, whereas the think time above went straight into its field.
    EXPECT_EQ(rest.count(TM_MasterValuesNames::OPERATIVE_GAMEPLAY_SPEED), 1u);
    for (const auto& [name, text] : rest) {
        float number = 0;
        // Leftover rows are kept as text, so each one is looked up again as a number to catch a
        // cell that doesn't parse.
        EXPECT_TRUE(sheet.TryGetValue(name, number, 0)) << name << " = " << text;
    }
}

TEST(SampleConfig, BalanceRowsGiveEachDifficultyANumber) {
    content_test::Reports reports;
    const Root::BalanceSheet sheet(ReadSample("Balance"), "TimeManagement_Config/Balance");
    EXPECT_TRUE(reports.Warnings().empty()) << reports.Warnings().front();
    ASSERT_FALSE(sheet.rows.empty());
    // Only the presence of these two rows is checked; their numbers are covered by the absence of
    // warnings above.
    EXPECT_NE(sheet.rows.find(TM_MasterValuesNames::SATISFACTION_DROP_SPEED), sheet.rows.end());
    EXPECT_NE(sheet.rows.find(TM_MasterValuesNames::CUSTOMER_THINK_TIME), sheet.rows.end());
}

}  // namespace
