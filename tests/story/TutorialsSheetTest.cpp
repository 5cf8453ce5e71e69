// Reading the Tutorials sheet and parsing its cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryTestSupport.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "story/ROOT_TutorialManager.h"
#include "story/TutorialCondition.h"
#include "story/TutorialsSheet.h"

namespace storytest {
namespace {

using Root::ROOT_TutorialManager;
using Root::TutorialsSheet;

// The column order is the contract for these tests: rows are written cell by cell in this order,
// and two tests erase a column by its index, 5 for the speakers and 2 for the tutorial id. Moving
// a column here means changing those indexes and the rows.
Cells FullHeader() {
    return {"#uniqueId", "#parameter", "#tutorialId", "#triggerEvent", "#objectToSelect", "#bubbleSpeakerId", "#conditions"};
}

// The error log is shared by the whole process, so it is emptied before and after each test;
// otherwise entries from another test would enter the counts made here.
class TutorialsSheetTest : public ::testing::Test {
protected:
    void SetUp() override { Root::ROOT_DebugManager::errorLog().clear(); }
    void TearDown() override { Root::ROOT_DebugManager::errorLog().clear(); }
    static int Errors(const std::string& fragment) {
        int n = 0;
        // Each entry adds 0 or 1, so an entry that holds the fragment twice still counts once.
        for (const std::string& e : Root::ROOT_DebugManager::errorLog()) n += e.find(fragment) != std::string::npos;
        return n;
    }
    engine::LogCapture log;
};

TEST_F(TutorialsSheetTest, ReadsCellsReducedAndListsSplit) {
    // The id loses its outer blanks and its inner run of three becomes one. The object cell yields
    // two names although a line break and stray blanks stand between them, and an empty speaker
    // cell gives an empty list, not a list with one empty string.
    TutorialsSheet sheet(ExportText({FullHeader(),
                                     {"  a   b ", "", "tut_ShowUIElement(noPointer)", "MapLoaded( delay = 1 )",
                                      "  first\n second  ", "", "levComp(1_1)  tutSeen(x)"}}),
                         "Tutorials");
    ASSERT_EQ(sheet.rows.size(), 1u);
    const auto& row = sheet.rows.begin()->second;
    EXPECT_EQ(row.uniqueId, "a b");
    EXPECT_EQ(row.objectsToSelect, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(row.bubbleSpeakers.empty());
    EXPECT_EQ(row.conditions, (std::vector<std::string>{"levComp(1_1)", "tutSeen(x)"}));
}

TEST_F(TutorialsSheetTest, LaterRowWithTheSameIdWins) {
    // Rows are kept under their id, so the second "a" replaces the first whole: one row is left,
    // with the trigger and the parameter of the later line.
    TutorialsSheet sheet(ExportText({FullHeader(), {"a", "", "tut_TutorialDummy", "MapLoaded"}, {"a", "p", "tut_TutorialDummy", "MenuShown"}}),
                         "Tutorials");
    ASSERT_EQ(sheet.rows.size(), 1u);
    EXPECT_EQ(sheet.rows.begin()->second.triggerEvent, "MenuShown");
    EXPECT_EQ(sheet.rows.begin()->second.parameter, "p");
}

TEST_F(TutorialsSheetTest, MissingListColumnIsReportedAndRowsLoad) {
    Cells header = FullHeader();
    header.erase(header.begin() + 5);  // no "#bubbleSpeakerId"
    // The row has six cells to match the six columns left after the erase, so "x" still falls
    // under the objects and the last cell under the conditions.
    TutorialsSheet sheet(ExportText({header, {"a", "", "tut_TutorialDummy", "MapLoaded", "x", ""}}), "Tutorials");
    EXPECT_EQ(sheet.rows.size(), 1u);
    EXPECT_TRUE(log.Contains("Missing column"));
    EXPECT_TRUE(sheet.rows.begin()->second.bubbleSpeakers.empty());
}

// Unlike a list column, a text column is required: without it a row is refused instead of being
// loaded with a gap. Row numbers count the header as row 1, so the two data rows are reported as 2
// and 3, once each.
TEST_F(TutorialsSheetTest, MissingTextColumnMakesEveryRowUnreadable) {
    Cells header = FullHeader();
    header.erase(header.begin() + 2);  // no "#tutorialId"
    TutorialsSheet sheet(ExportText({header, {"a", "", "MapLoaded"}, {"b", "", "MapLoaded"}}), "Tutorials");
    EXPECT_TRUE(sheet.rows.empty());
    EXPECT_EQ(Errors("Couldn't read TutorialsSheet row (2): "), 1);
    EXPECT_EQ(Errors("Couldn't read TutorialsSheet row (3): "), 1);
    EXPECT_TRUE(log.Contains("Unable to read data from Tutorials Sheet"));
}

TEST_F(TutorialsSheetTest, CopyIsIndependent) {
    TutorialsSheet::TutorialsSheetData data{"a", "", "t", "e", {"x"}, {}, {}};
    TutorialsSheet::TutorialsSheetData copy = data.Copy();
    // Changing both a list and a string of the copy shows that neither is shared with the source.
    copy.objectsToSelect.push_back("y");
    copy.uniqueId = "b";
    EXPECT_EQ(data.objectsToSelect.size(), 1u);
    EXPECT_EQ(data.uniqueId, "a");
}

struct ActionsCase {
    std::string cell;
    std::vector<std::string> actions;
};

class TutorialActionsTest : public ::testing::TestWithParam<ActionsCase> {};

TEST_P(TutorialActionsTest, AreSplitAtCommasUntrimmed) {
    engine::LogCapture log;
    EXPECT_EQ(ROOT_TutorialManager::GetTutorialActions(GetParam().cell), GetParam().actions) << GetParam().cell;
}

// Blanks survive, so "( skipClick" gives " skipClick" with its space. Empty pieces do not: the
// double comma yields two actions, not three. Empty brackets and no brackets both give an empty
// list.
INSTANTIATE_TEST_SUITE_P(Cells, TutorialActionsTest,
                         ::testing::Values(ActionsCase{"tut_Minigame(skipClick)", {"skipClick"}},
                                           ActionsCase{"tut_Minigame( skipClick)", {" skipClick"}},
                                           ActionsCase{"tut_X(blockTimeline,,noPointer)", {"blockTimeline", "noPointer"}},
                                           ActionsCase{"tut_X()", {}}, ActionsCase{"tut_X", {}}));

TEST(TutorialCells, NoBracketInTheTypeIsWarned) {
    // This test runs without the fixture, and the fixture clears only the error log, so the
    // warning log is emptied by hand here and again at the end.
    Root::ROOT_DebugManager::warningLog().clear();
    ROOT_TutorialManager::GetTutorialActions("tut_TutorialDummy");
    // The check must be fatal, since calling front() on an empty log is undefined.
    ASSERT_FALSE(Root::ROOT_DebugManager::warningLog().empty());
    EXPECT_NE(Root::ROOT_DebugManager::warningLog().front().find("Couldn't extract actions from tutorial ID! Given value - {tut_TutorialDummy}"),
              std::string::npos);
    Root::ROOT_DebugManager::warningLog().clear();
}

TEST(TutorialCells, ObjectsCarryOffsetsRadiusAndCloneNames) {
    engine::LogCapture log;
    // The bracket part is cut from the object's name, and its values are found by key. A name
    // ending in "Clone" comes back as "CustomerClone(Clone)". An unreadable number costs only that
    // offset; the target itself stays in the list.
    auto targets = ROOT_TutorialManager::PrepareTutorialSpotlightsData({"button(moveX=1.5,moveY=-2,radius=120)", "CustomerClone", "x(moveX=abc)"});
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0].ObjectToSelect, "button");
    EXPECT_FLOAT_EQ(targets[0].SpotlightXOffset, 1.5f);
    EXPECT_FLOAT_EQ(targets[0].SpotlightYOffset, -2.0f);
    EXPECT_FLOAT_EQ(targets[0].SpotlightsRadius, 120.0f);
    EXPECT_EQ(targets[1].ObjectToSelect, "CustomerClone(Clone)");
    EXPECT_FLOAT_EQ(targets[2].SpotlightXOffset, 0.0f);  // unreadable: 0
}

TEST(TutorialCells, BubblesTakeSpeakerAndKey) {
    engine::LogCapture log;
    // The text before the bracket is the speaker and the text inside it the message key. A cell
    // without brackets still makes a bubble, with an empty key, and leaves a line in the log.
    auto bubbles = ROOT_TutorialManager::GetTutorialBubbles({"mia(tut_hello)", "tom"});
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0].SpeakerID, "mia");
    EXPECT_EQ(bubbles[0].MessageLangKey, "tut_hello");
    EXPECT_EQ(bubbles[1].SpeakerID, "tom");
    EXPECT_EQ(bubbles[1].MessageLangKey, "");
    EXPECT_TRUE(log.Contains("Couldn't find bubble with id - tom"));
}

TEST(TutorialCells, ConditionKeywordsPickTheirKind) {
    engine::LogCapture log;
    // Five cells give four conditions: "other(1)" matches no keyword and adds nothing, so later
    // results do not line up with their cells by index once such a cell comes earlier.
    auto conditions = ROOT_TutorialManager::GetTutorialConditions({"levComp(1_1)", "tutSeen(a)", "curLevel(4_1)", "levNotComp(1_2)", "other(1)"});
    ASSERT_EQ(conditions.size(), 4u);
    EXPECT_EQ(conditions[0]->Name(), "LevelFinishedCondition");
    EXPECT_TRUE(conditions[0]->ExpectedValue());
    EXPECT_EQ(conditions[0]->Argument(), "1_1");
    EXPECT_EQ(conditions[1]->Name(), "TutorialSeenCondition");
    EXPECT_EQ(conditions[2]->Name(), "CurrentLevelCondition");
    // "levNotComp" contains no "levComp": it is the level-finished kind expecting false.
    EXPECT_EQ(conditions[3]->Name(), "LevelFinishedCondition");
    EXPECT_FALSE(conditions[3]->ExpectedValue());
    EXPECT_EQ(conditions[3]->Argument(), "1_2");
}

// What the rows name is reported when asked, naming sheet and row; the rows stay as read.
TEST_F(TutorialsSheetTest, ReportsWaitsForThemselvesCirclesAndUnknownLevels) {
    // Row 3 waits for b through its trigger and row 4 waits for a through its condition, so a
    // circle is found across both columns. The row "fine" waits for a without being part of the
    // circle, and is not reported.
    TutorialsSheet sheet(ExportText({FullHeader(),
                                     {"self", "", "tut_Dummy()", "GameplayStarted", "", "", "tutSeen(self)"},
                                     {"a", "", "tut_Dummy()", "TutorialFinished(tutr=b)", "", "", "curLevel(1_1)"},
                                     {"b", "", "tut_Dummy()", "GameplayStarted", "", "", "tutSeen(a) levComp(9_9)"},
                                     {"fine", "", "tut_Dummy()", "TutorialFinished(tutr=a)", "", "", "levNotComp(1_1)"}}),
                         "Tutorials");
    // The log is compared whole below, so anything written while the sheet was read has to go
    // first.
    Root::ROOT_DebugManager::errorLog().clear();
    // The caller decides which levels exist. Only "1_1" does here, so the conditions on it pass,
    // in "levNotComp" too, and "9_9" is reported.
    sheet.ReportReferences([](std::string_view level) { return level == "1_1"; });
    // The order counts as well as the text. The circle appears once, at the first of its rows, and
    // is not repeated for row 4.
    const std::vector<std::string> expected = {
        "Tutorials : Row 2, column #conditions or #triggerEvent: \"self\" names its own row",
        "Tutorials : Row 3, column #conditions or #triggerEvent: a -> b -> a is a circle",
        "Tutorials : Row 4, column #conditions: \"9_9\" is no level"};
    EXPECT_EQ(Root::ROOT_DebugManager::errorLog(), expected);
    EXPECT_EQ(sheet.rows.size(), 4u);
}

}  // namespace
}  // namespace storytest
