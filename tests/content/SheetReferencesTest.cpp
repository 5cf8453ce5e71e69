/*
 * Loads small levels, story levels and resources exports and compares the errors logged about
 * their rows with an exact, ordered list. The helpers put a fixed header in front of a case's
 * rows, and constructing the sheet does both the reading and the checking. Unlocks that name an
 * unknown level are the exception: they are reported only by a separate call after the load, which
 * is given a test for known levels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "content/ROOT_LevelsSheet.h"
#include "content/ROOT_ResourcesSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"

using namespace Root;
using content_test::Reports;

namespace {

// Twelve columns; rows may stop early, as the reader fills the missing cells with empty text.
const std::string kLevelsHeader =
    R"(["#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG", "#Goal", "#Goal_params", "#SO1", "#so1_params"])";
const std::string kStoryHeader = R"(["#level", "#number", "#S1", "#S2", "#S3"])";

// The rows follow the header inside the same JSON list, so a non-empty argument has to begin with
// a comma.
std::string Levels(const std::string& rows) { return R"({"values": [)" + kLevelsHeader + rows + "]}"; }
std::string Story(const std::string& rows) { return R"({"values": [)" + kStoryHeader + rows + "]}"; }

struct SheetCase {
    const char* name;
    // Selects the table class that reads the text, since each one checks different columns.
    enum Kind { LevelsSheet, StoryLevelsSheet, ResourcesSheet } kind;
    std::string text;
    std::vector<std::string> errors;  // in order; empty: the sheet is clean
};

class SheetReferencesAtLoad : public ::testing::TestWithParam<SheetCase> {};

// Comparing the whole list also catches a fault that is reported twice or in another order.
TEST_P(SheetReferencesAtLoad, ReportsEachFaultOnceWithSheetAndRow) {
    const SheetCase& c = GetParam();
    Reports reports;
    switch (c.kind) {
        case SheetCase::LevelsSheet: {
            // Constructing the sheet is the whole action; the object is not used afterwards. The
            // braces limit it to its own case, as a switch may not jump past an initialised
            // variable into a later label.
            ROOT_LevelsSheet sheet(c.text, "cafe");
            break;
        }
        case SheetCase::StoryLevelsSheet: {
            ROOT_StoryLevelsSheet sheet(c.text, "MainSpreadSheet/StoryLevels");
            break;
        }
        case SheetCase::ResourcesSheet: {
            ROOT_ResourcesSheet sheet(c.text, "MainSpreadSheet/Resources");
            break;
        }
    }
    EXPECT_EQ(reports.Errors(), c.errors);
}

// A faultless first level that begins with the comma Levels needs. The header is row 1, so this is
// row 2 and whatever a case adds starts at row 3.
const char* kRow1 = R"(, ["1_1", "1", "", "50", "", "0", "0", "0", "ServeCustomers", "count=6"])";

// In UnlockCircleReportedOnceAtItsFirstRow, rows 3, 4 and 5 form the circle 1_2, 1_3, 1_4. Each of
// them could start it, yet only row 3 is reported, with the path running back to its own level. A
// level that unlocks itself has its own wording. In DuplicatedNumberAndLevel both later rows point
// back to row 2, the first to hold the value.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetReferencesAtLoad,
    ::testing::Values(
        SheetCase{"CleanLevels", SheetCase::LevelsSheet,
                  Levels(std::string(kRow1) + R"(, ["1_2", "2", "1_1", "60", "", "0", "0", "0", "EarnScore", "score=900", "NoLostCustomers"])"),
                  {}},
        SheetCase{"UnlockedByItself", SheetCase::LevelsSheet,
                  Levels(std::string(kRow1) + R"(, ["1_2", "2", "1_2", "60", "", "0", "0", "0"])"),
                  {"cafe : Row 3, column #unlockBy: \"1_2\" names its own row"}},
        SheetCase{"UnlockCircleReportedOnceAtItsFirstRow", SheetCase::LevelsSheet,
                  Levels(std::string(kRow1) + R"(, ["1_2", "2", "1_3", "60", "", "0", "0", "0"],
                                                  ["1_3", "3", "1_4", "60", "", "0", "0", "0"],
                                                  ["1_4", "4", "1_2", "60", "", "0", "0", "0"])"),
                  {"cafe : Row 3, column #unlockBy: 1_2 -> 1_3 -> 1_4 -> 1_2 is a circle"}},
        SheetCase{"TwoLevelCircle", SheetCase::LevelsSheet,
                  Levels(R"(, ["1_1", "1", "1_2", "50", "", "0", "0", "0"], ["1_2", "2", "1_1", "60", "", "0", "0", "0"])"),
                  {"cafe : Row 2, column #unlockBy: 1_1 -> 1_2 -> 1_1 is a circle"}},
        SheetCase{"DuplicatedNumberAndLevel", SheetCase::LevelsSheet,
                  Levels(std::string(kRow1) + R"(, ["1_2", "1", "1_1", "60", "", "0", "0", "0"],
                                                  ["1_1", "3", "", "60", "", "0", "0", "0"])"),
                  {"cafe : Row 3, column #number: \"1\" is already the value of row 2",
                   "cafe : Row 4, column #level: \"1_1\" is already the value of row 2"}},
        SheetCase{"NegativeObjectiveCount", SheetCase::LevelsSheet,
                  Levels(R"(, ["1_1", "1", "", "50", "", "0", "0", "0", "ServeCustomers", "count=-2", "ServeVip", "count=1 time=-0.5"])"),
                  {"cafe : Row 2, column #Goal_params: \"count=-2\" is below zero",
                   "cafe : Row 2, column #so1_params: \"time=-0.5\" is below zero"}},
        SheetCase{"CleanStory", SheetCase::StoryLevelsSheet, Story(R"(, ["1_1", "1", "10", "20", "30"], ["1_2", "2", "0", "20", "30"])"), {}},
        SheetCase{"NegativeStarThreshold", SheetCase::StoryLevelsSheet, Story(R"(, ["1_1", "1", "10", "-20", "30"])"),
                  {"MainSpreadSheet/StoryLevels : Row 2, column #S2: -20 is below zero"}},
        // The debug row is a row of the spreadsheet: the row after it is row 4.
        SheetCase{"DuplicatedStoryNumberAfterADebugRow", SheetCase::StoryLevelsSheet,
                  Story(R"(, ["1_1", "1", "1", "2", "3"], ["1_9d", "99", "0", "0", "0"], ["1_2", "1", "1", "2", "3"])"),
                  {"MainSpreadSheet/StoryLevels : Row 4, column #number: \"1\" is already the value of row 2"}},
        SheetCase{"DuplicatedResource", SheetCase::ResourcesSheet,
                  R"({"values": [["#code_name", "#project_name", "#initial_value"], ["coins", "c", "5"], ["gems", "g", "1"], ["coins", "c2", "7"]]})",
                  {"MainSpreadSheet/Resources : Row 4, column #code_name: \"coins\" is already the value of row 2"}}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

TEST(SheetReferencesAtLoad, UnlocksNamingNoLevelAreReportedWhenAsked) {
    Reports reports;
    // The cell holds two names parted by a space, of which only 9_9 is unknown. The load logs
    // nothing about it.
    ROOT_LevelsSheet sheet(Levels(std::string(kRow1) + R"(, ["1_2", "2", "1_1 9_9", "60", "", "0", "0", "0"])"), "cafe");
    EXPECT_TRUE(reports.Errors().empty());
    // Holds views of string literals, which live as long as the program, so nothing dangles.
    const std::set<std::string_view> known = {"1_1", "1_2"};
    sheet.ReportUnknownUnlocks([&known](std::string_view level) { return known.contains(level); });
    EXPECT_EQ(reports.Errors(), std::vector<std::string>{"cafe : Row 3, column #unlockBy: \"9_9\" is no level"});
    // The data stays as read.
    ASSERT_NE(sheet.rows.find("1_2"), sheet.rows.end());
    // Reporting does not remove the unknown name, so code that reads unlockBy later can still meet
    // 9_9.
    EXPECT_EQ(sheet.rows.find("1_2")->second.unlockBy, "1_1 9_9");
}

}  // namespace
