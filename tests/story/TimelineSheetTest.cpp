/*
 * Builds sheets from small tables turned into export text and checks what the parser keeps,
 * reports and replaces with defaults. Some tests go through the TimelineSheet constructor and read
 * IsSheetValid, data and the logs; others hand single strings to the static parsers for numbers,
 * places and conditions. The error and warning logs are reached through ROOT_DebugManager and not
 * through the fixture, so SetUp empties them before a test counts entries.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "StoryTestSupport.h"
#include "content/TimelineSheet.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using Root::TimelineSheet;
using storytest::Cells;
using storytest::ExportText;
using storytest::Script;

namespace {

class TimelineSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        // gtest builds a new fixture for each test, so world already exists here and a test starts
        // with its own switches.
        Root::Reach<Root::Switches>().DebugMode(true);
    }
    // The debug switch is the world's.
    engine::World world;
};

TEST_F(TimelineSheetTest, OnlyTheRequiredColumnsGiveRowsWithDefaults) {
    const std::string text = ExportText({{"#place", "#arg", "#event", "#actor", "#delay", "#other"},
                                         {"A1", "walk  run\n", "  ACT...  ", "mia", "1.5", "ignored"}});
    TimelineSheet sheet(text, "Intro 4_1");
    ASSERT_TRUE(sheet.IsSheetValid);
    ASSERT_EQ(sheet.data.size(), 1u);
    const auto& row = sheet.data[0];
    EXPECT_EQ(row.ev, "ACT...");
    EXPECT_EQ(row.EventName(), "ACT");
    EXPECT_FLOAT_EQ(row.delay, 1.5f);
    EXPECT_FLOAT_EQ(row.duration, -1.0f);
    EXPECT_EQ(row.actors, (std::vector<std::string>{"mia"}));
    EXPECT_EQ(row.places, (std::vector<std::string>{"A1"}));
    // args is another container than actors and places, one with pop_front, hence the copy into a
    // vector. The double space and the newline in the cell make no empty entries.
    EXPECT_EQ(std::vector<std::string>(row.args.begin(), row.args.end()), (std::vector<std::string>{"walk", "run"}));
    EXPECT_EQ(row.text, "");
    EXPECT_EQ(row.textModifier, "");
    EXPECT_TRUE(row.conditions.empty());
}

TEST_F(TimelineSheetTest, TextCellsAreReducedAndListCellsSplit) {
    // Cells follow the script header: event, delay, duration, actors, places, args, text, text
    // modifier, conditions. Runs of whitespace in the text shrink to one space, and its ends are
    // trimmed.
    TimelineSheet sheet = Script({{"TEXT", "0", "2", "", "", "", "  one \n\t two  ", "col(r=1,  g=2)", "a(1) b(2)"}});
    ASSERT_EQ(sheet.data.size(), 1u);
    EXPECT_EQ(sheet.data[0].text, "one two");
    EXPECT_EQ(sheet.data[0].textModifier, "col(r=1, g=2)");
    EXPECT_EQ(sheet.data[0].conditions, (std::vector<std::string>{"a(1)", "b(2)"}));
    EXPECT_TRUE(sheet.data[0].args.empty());
    EXPECT_FLOAT_EQ(sheet.data[0].duration, 2.0f);
}

// A wait past any level's length would hold the story for good: it is reported with its sheet,
// row and column, and the row waits the longest a row may.
TEST_F(TimelineSheetTest, DelaysAndDurationsPastTheLongestAreReportedAndBounded) {
    struct Case {
        const char* delay;
        const char* duration;
        float wantDelay;
        float wantDuration;
        const char* report;  // nullptr: none
    };
    const float longest = TimelineSheet::LONGEST_ROW_SECONDS;
    // 600 and 600.5 mark the edge: the first passes without a report, the second is cut and
    // reported. 1e30 fits a float, so it is read and then bounded, whereas 1e39 falls back to the
    // default. A negative delay passes unchanged.
    const Case cases[] = {
        {"1e30", "", longest, -1.0f, "Row 2, column #delay"},
        {"0", "1e30", 0.0f, longest, "Row 2, column #duration"},
        {"600", "600", longest, longest, nullptr},
        {"600.5", "2", longest, 2.0f, "Row 2, column #delay"},
        {"1e39", "", 0.0f, -1.0f, nullptr},  // past a float: unreadable, read as not given
        {"-5", "3", -5.0f, 3.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.delay) + " / " + c.duration);
        Root::ROOT_DebugManager::errorLog().clear();
        engine::LogCapture log(true);
        TimelineSheet sheet(ExportText({storytest::ScriptHeader(), {"WAIT", c.delay, c.duration}}), "Intro 4_1");
        ASSERT_TRUE(sheet.IsSheetValid);
        ASSERT_EQ(sheet.data.size(), 1u);
        EXPECT_FLOAT_EQ(sheet.data[0].delay, c.wantDelay);
        EXPECT_FLOAT_EQ(sheet.data[0].duration, c.wantDuration);
        const auto& errors = Root::ROOT_DebugManager::errorLog();
        if (!c.report) {
            // front() runs only if the expectation fails, when the list has an entry, because
            // gtest skips the streamed message on success.
            EXPECT_TRUE(errors.empty()) << errors.front();
            continue;
        }
        // The header counts as row 1, so the first data row is reported as row 2 although its
        // index is 0.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Intro 4_1"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.report), std::string::npos) << errors[0];
    }
}

TEST_F(TimelineSheetTest, EachMissingRequiredColumnIsReportedInOrderAndNoRowIsKept) {
    engine::LogCapture log(true);
    TimelineSheet sheet(ExportText({{"#text", "#duration"}, {"x", "1"}}), "Broken");
    EXPECT_FALSE(sheet.IsSheetValid);
    EXPECT_TRUE(sheet.data.empty());
    const auto& errors = Root::ROOT_DebugManager::errorLog();
    ASSERT_EQ(errors.size(), 5u);
    const char* order[] = {"#event", "#delay", "#actor", "#place", "#arg"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NE(errors[i].find("Missing column"), std::string::npos) << errors[i];
        EXPECT_NE(errors[i].find(order[i]), std::string::npos) << errors[i];
    }
}

TEST_F(TimelineSheetTest, AnExportWithOnlyAHeaderIsWarnedAboutAsEmpty) {
    engine::LogCapture log(true);
    TimelineSheet sheet(ExportText({storytest::ScriptHeader()}), "Outro");
    EXPECT_TRUE(sheet.IsSheetValid);
    EXPECT_TRUE(sheet.data.empty());
    EXPECT_TRUE(log.Contains("Outro is empty.", engine::LogLevel::Warning));
}

// The same text goes through both parsers, whose expected results differ only in the fallback: 0
// for a delay, -1 for a duration.
struct NumberCase {
    const char* text;
    float delay;
    float duration;
};

TEST_F(TimelineSheetTest, DelaysAndDurationsReadOnlyAPointAsDecimalSeparator) {
    const NumberCase cases[] = {
        {"1.5", 1.5f, 1.5f},   {"1,5", 0, -1},        {"", 0, -1},        {" 2 ", 2, 2},
        {"-0.25", -0.25f, -0.25f}, {"+3", 3, 3},      {"1e1", 10, 10},    {".5", 0.5f, 0.5f},
        {"abc", 0, -1},        {"1.5s", 0, -1},       {"--1", 0, -1},     {"+-1", 0, -1},
        {"nan", 0, -1},        {"inf", 0, -1},        {"1e99", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(TimelineSheet::ParseDelay(c.text), c.delay) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(TimelineSheet::ParseDuration(c.text), c.duration) << '"' << c.text << '"';
    }
}

// The coordinates are checked on failure too. A bad cell gives the grid's corner with z = -1,
// while a bad offset leaves the position of its valid cell with z = 0.
struct PlaceCase {
    const char* place;
    bool ok;
    float x, y, z;
};

TEST_F(TimelineSheetTest, PlacesFollowTheGridGrammar) {
    // Letters step x by 1.2 from -15, numbers step y down by 1.2 from 22.8: b3 is -15 + 1.2 =
    // -13.8 and 22.8 - 2.4 = 20.4. Offsets are hundredths with y subtracted, so (50:-20) moves A1
    // to -14.5 and 23.0. The third part sets the depth as written.
    const PlaceCase cases[] = {
        {"", true, -15.6f, 23.4f, 0},
        {"A1", true, -15.0f, 22.8f, 0},
        {"b3", true, -13.8f, 20.4f, 0},
        {"Z26", true, 15.0f, -7.2f, 0},
        {"A1+(50:-20)", true, -14.5f, 23.0f, 0},
        {"A1+(0:0:2.5)", true, -15.0f, 22.8f, 2.5f},
        {"A1+(0:0:-3)", true, -15.0f, 22.8f, -3},
        {"A1+(0:0:)", true, -15.0f, 22.8f, 0},
        {"A1+(1:2)+junk", true, -14.99f, 22.78f, 0},
        {"A1+(5:5", false, -15.0f, 22.8f, 0},
        {"A1+(0:0:2x5)", false, -15.0f, 22.8f, 0},  // only a point may follow the depth's whole part
        {"A1+(0.5:0)", false, -15.0f, 22.8f, 0},
        {"AA1", false, -15.6f, 23.4f, -1},
        {"A", false, -15.6f, 23.4f, -1},
        {"Door", false, -15.6f, 23.4f, -1},
        {"1A", false, -15.6f, 23.4f, -1},
        {"A99999999999", false, -15.6f, 23.4f, -1},
    };
    // A null argument only queries the locale. The answer is copied because a later setlocale call
    // may overwrite its buffer; parsing has to leave the locale as it was.
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    for (const auto& c : cases) {
        engine::Vec3 at;
        EXPECT_EQ(TimelineSheet::TryParseLocation(c.place, at), c.ok) << c.place;
        EXPECT_NEAR(at.x, c.x, 1e-4) << c.place;
        EXPECT_NEAR(at.y, c.y, 1e-4) << c.place;
        EXPECT_NEAR(at.z, c.z, 1e-4) << c.place;
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), localeBefore);

    std::vector<engine::Vec3> positions;
    EXPECT_TRUE(TimelineSheet::TryParseLocation(std::vector<std::string>{}, positions));
    // An unreadable entry still gets a position, so the output stays as long as the input. In
    // these two calls the result goes with the last entry.
    EXPECT_FALSE(TimelineSheet::TryParseLocation(std::vector<std::string>{"A1", "nowhere"}, positions));
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_NEAR(positions[0].x, -15.0f, 1e-4);
    EXPECT_TRUE(TimelineSheet::TryParseLocation(std::vector<std::string>{"nowhere", "A1"}, positions));
}

TEST_F(TimelineSheetTest, ConditionsSplitIntoTypeAndValues) {
    struct Case {
        const char* text;
        bool ok;
        const char* type;
        std::vector<std::string> values;
    };
    // Empty parentheses give one empty value, not an empty list. Text after the closing
    // parenthesis is dropped, and a closing one ahead of the opening one fails.
    const Case cases[] = {
        {"tutSeen(a,b)", true, "tutSeen", {"a", "b"}},
        {"level()", true, "level", {""}},
        {"x(1)tail", true, "x", {"1"}},
        {"noParens", false, "", {}},
        {"open(1", false, "", {}},
        {"a)b(c", false, "", {}},
    };
    for (const auto& c : cases) {
        // The stale contents prove that a failed parse clears both outputs.
        std::string type = "stale";
        std::vector<std::string> values{"stale"};
        EXPECT_EQ(TimelineSheet::TryParseCondition(c.text, type, values), c.ok) << c.text;
        EXPECT_EQ(type, c.type) << c.text;
        EXPECT_EQ(values, c.values) << c.text;
    }
    EXPECT_TRUE(TimelineSheet::AnyEventConditionMet({"never(1)"}));
}

TEST_F(TimelineSheetTest, AWorkingCopyLeavesItsSourceWhole) {
    TimelineSheet sheet = Script({{"ACT...", "1", "", "#3 mia", "A1 B2", "walk run", "hello"}, {"SOUND", "0.5", "", "", "", "ding"}});
    // Values other than the defaults, so that the checks below can tell a reset by Clone() from a
    // copy.
    sheet.IsGameCutscene = true;
    sheet.cutsceneType = Root::CutsceneType::Credits;
    auto copy = sheet.Clone();
    auto copyOfCopy = copy->Clone();
    EXPECT_EQ(copy->sheetName, sheet.sheetName);
    EXPECT_FALSE(copy->IsGameCutscene);
    EXPECT_EQ(copy->cutsceneType, Root::CutsceneType::None);
    ASSERT_EQ(copyOfCopy->data.size(), sheet.data.size());
    for (size_t i = 0; i < sheet.data.size(); ++i) {
        EXPECT_EQ(copyOfCopy->data[i].ev, sheet.data[i].ev);
        EXPECT_EQ(copyOfCopy->data[i].args, sheet.data[i].args);
        EXPECT_EQ(copyOfCopy->data[i].actors, sheet.data[i].actors);
        EXPECT_EQ(copyOfCopy->data[i].places, sheet.data[i].places);
        EXPECT_FLOAT_EQ(copyOfCopy->data[i].delay, sheet.data[i].delay);
    }
    // The clone's rows must own their contents: if args or actors were shared, these edits would
    // show up in the source.
    copy->data[0].args.pop_front();
    copy->data[0].ev = "ACT";
    copy->data[0].actors = {"mia"};
    EXPECT_EQ(sheet.data[0].args.size(), 2u);
    EXPECT_EQ(sheet.data[0].ev, "ACT...");
    EXPECT_EQ(sheet.data[0].actors, (std::vector<std::string>{"#3", "mia"}));
}

}  // namespace
