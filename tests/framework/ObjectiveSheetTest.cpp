/*
 * Builds objective sheets from JSON text and checks what the constructor made of them. The first
 * row names the columns, the rows after it become objectives found by name, and a missing column
 * makes the whole sheet invalid.
 */
#include <gtest/gtest.h>

#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "framework/ROOT_ObjectiveSheet.h"

namespace {

TEST(ObjectiveSheet, KeepsTheLaterRowOfANameAndReducesWhiteSpace) {
    engine::LogCapture log;
    Root::ROOT_ObjectiveSheet sheet(
        R"({"values": [["#name", "#display_name", "#description_without_param", "#description_with_param"],
                       ["serve", "Serve", "Serve  the\tguests", "Serve {0} guests"],
                       ["burn", "No burning", "Burn nothing", ""],
                       ["serve", "Serve them all", " Serve everyone ", "Serve all {0}"]]})",
        "mrg_config/Objectives");
    EXPECT_TRUE(sheet.IsSheetValid);
    // Three data rows leave two objectives, because the second "serve" replaces the first.
    EXPECT_EQ(sheet.Rows().size(), 2u);
    const Root::ROOT_ObjectiveSheetData* serve = sheet.GetObjectiveByName("serve");
    ASSERT_NE(serve, nullptr);
    EXPECT_EQ(serve->displayName, "Serve them all");
    EXPECT_EQ(serve->descriptionWithoutParam, "Serve everyone");
    // Names are case-sensitive, and an unknown one gives null.
    EXPECT_EQ(sheet.GetObjectiveByName("Serve"), nullptr);
    EXPECT_EQ(sheet.GetObjectiveByName("absent"), nullptr);
    EXPECT_EQ(sheet.GetObjectiveByName("burn")->ToString(),
              "name: burn, displayName: No burning, descriptionWithoutParam: Burn nothing, descriptionWithParam: , ");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(ObjectiveSheet, EachMissingColumnIsReportedAndTheSheetIsInvalid) {
    engine::LogCapture log;
    // The error log is reached through a static call, so entries left by earlier code are cleared
    // first.
    Root::ROOT_DebugManager::errorLog().clear();
    // "#displayName" does not count as "#display_name", so three columns are missing and each must
    // be named in the log.
    Root::ROOT_ObjectiveSheet sheet(R"({"values": [["#name", "#displayName"], ["serve", "Serve"]]})", "m3_config/Objectives");
    EXPECT_FALSE(sheet.IsSheetValid);
    EXPECT_TRUE(log.Contains("#display_name"));
    EXPECT_TRUE(log.Contains("#description_without_param"));
    EXPECT_TRUE(log.Contains("#description_with_param"));
    EXPECT_EQ(sheet.GetObjectiveByName("serve"), nullptr);
}

}  // namespace
