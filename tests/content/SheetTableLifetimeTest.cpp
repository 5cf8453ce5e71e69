// Tables keep views of their own copy of the cells: nothing they hold may point into the text
// they were read from, into the reader's reused buffers, or into an earlier read's store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ContentTestSupport.h"
#include "content/BalanceSheet.h"
#include "content/DictionarySheet.h"
#include "content/LocationsSheet.h"
#include "content/NavbarSheet.h"
#include "content/ROOT_LevelSettings.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_LevelsSheet.h"
#include "content/ROOT_ResourcesSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "content/SheetReader.h"

using namespace Root;
using content_test::Reports;

namespace {

// Long cells (past any small-string buffer), escapes, and white space that trimming alone
// reduces as well as runs that need a text of their own.
struct TableCase {
    // Becomes the last part of the test's name, so it must be unique in the array and hold only
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    // Takes a view, so the caller alone decides when the text dies; a table that kept this view
    // would be left dangling.
    std::function<std::unique_ptr<Sheet>(std::string_view)> make;
    // Writes the rows into one owned string. It runs after the source text is freed, so a view it
    // does not print is not covered by the test.
    std::function<std::string(const Sheet&)> describe;
    std::string text;
    std::string otherText;  // read next, with other values of the same lengths
    // What describe must give for text; otherText is never described, only read in between.
    std::string expected;
};

// The cast is unchecked: a describe may only get the table that the make of its own entry built.
template <class T>
const T& As(const Sheet& s) {
    return static_cast<const T&>(s);
}

// Copies both views, so the result no longer depends on the table.
std::string Join(std::string_view a, std::string_view b) { return std::string(a) + "|" + std::string(b); }

// To cover another table, add an entry whose make and describe name the same type. The two texts
// should differ in the cells that describe prints, or values of the second read showing up in the
// first table would go unnoticed.
const TableCase kTables[] = {
    {"Dictionary", [](std::string_view t) { return std::make_unique<DictionarySheet>(t, "Doc/D"); },
     [](const Sheet& s) {
         // The number 7 and the boolean true must come out as the texts "7" and "true". The escape
         // for é must come out as the two UTF-8 bytes c3 a9, which the source text does not
         // contain, so no view of that text could give them.
         std::string out;
         for (const auto& [id, value] : As<DictionarySheet>(s).rows) out += Join(id, value) + ";";
         return out;
     },
     R"({"values": [["#id", "#value"], ["greeting_long_identifier", "Hello \"there\", caf\u00e9 guest"], [7, true]]})",
     R"({"values": [["#id", "#value"], ["GREETING_LONG_IDENTIFIER", "HELLO \"THERE\", CAF\u00c9 GUEST"], [8, false]]})",
     "greeting_long_identifier|Hello \"there\", caf\xc3\xa9 guest;7|true;"},
    {"Locations", [](std::string_view t) { return std::make_unique<LocationsSheet>(t, "Doc/L", true); },
     [](const Sheet& s) {
         // Trimming "  1_cafe_by_the_sea  " only narrows a view, but "cafe  gameplay \t document"
         // has to become "cafe gameplay document", which no stretch of the cell spells, so that
         // value needs storage of its own.
         std::string out;
         for (const auto& [scene, d] : As<LocationsSheet>(s).rows)
             out += Join(scene, d.type) + "|" + Join(d.gameplayDocument, d.storyDocument) + ";";
         return out;
     },
     R"({"values": [["#scene", "#type", "#gameplayDocument", "#storyDocument"],
                    ["  1_cafe_by_the_sea  ", "TM", "cafe  gameplay \t document", "cafe_story_document_long"]]})",
     R"({"values": [["#scene", "#type", "#gameplayDocument", "#storyDocument"],
                    ["  2_farm_by_the_hill  ", "MR", "farm  gameplay \t document", "farm_story_document_long"]]})",
     "1_cafe_by_the_sea|TM|cafe gameplay document|cafe_story_document_long;"},
    {"Navbars", [](std::string_view t) { return std::make_unique<NavbarSheet>(t, "Doc/N"); },
     [](const Sheet& s) {
         // The levels cell " 1_1\n1_2d  1_3 " is split at the line break as well as at spaces, and
         // 1_2d does not appear among the expected levels: only 1_1 and 1_3 remain. Each level is
         // a view of its own, so each is printed.
         std::string out;
         for (const auto& [key, d] : As<NavbarSheet>(s).rows) {
             out += key + "|" + Join(d.chapter, d.episode) + "|" + std::string(d.title);
             for (std::string_view level : d.levels) out += "|" + std::string(level);
             out += ";";
         }
         return out;
     },
     R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"],
                    ["chapter_one", "episode  one", " 1_1\n1_2d  1_3 ", "A title that is long enough"]]})",
     R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"],
                    ["chapter_two", "episode  two", " 2_1\n2_2d  2_3 ", "B title that is long enough"]]})",
     "2|chapter_one|episode one|A title that is long enough|1_1|1_3;"},
    {"StoryLevels", [](std::string_view t) { return std::make_unique<ROOT_StoryLevelsSheet>(t, "Doc/S"); },
     [](const Sheet& s) {
         // The expected text has 1_1 twice because the row's key and its level both come from the
         // one "#level" cell.
         std::string out;
         for (const auto& [id, d] : As<ROOT_StoryLevelsSheet>(s).rows) out += Join(id, d.level) + "|" + std::string(d.number) + ";";
         return out;
     },
     R"({"values": [["#level", "#number", "#S1", "#S2", "#S3"], [" 1_1 ", "number  one", "1", "2", "3"]]})",
     R"({"values": [["#level", "#number", "#S1", "#S2", "#S3"], [" 9_9 ", "number  two", "1", "2", "3"]]})",
     "1_1|1_1|number one;"},
    {"Levels", [](std::string_view t) { return std::make_unique<ROOT_LevelsSheet>(t, "Doc/Lv"); },
     [](const Sheet& s) {
         // ToString prints the whole row, so columns the header lacks, such as sO1, must appear as
         // empty texts. A tab inside a cell counts as white space too: "cup  and\tsaucer" gives
         // "cup and saucer".
         std::string out;
         for (const auto& [id, d] : As<ROOT_LevelsSheet>(s).rows) out += std::string(id) + "|" + d.ToString() + ";";
         return out;
     },
     R"({"values": [["#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG", "#Goal", "#Goal_params"],
                    ["1_1", "1", "", "50", "cup  and\tsaucer", "0", "0", "0", "ServeCustomers", " count=6 "]]})",
     R"({"values": [["#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG", "#Goal", "#Goal_params"],
                    ["2_2", "2", "1_1", "60", "pot  and\tkettle", "1", "1", "1", "EarnTheScores", " count=9 "]]})",
     "1_1|level: 1_1, number: 1, unlockBy: , C_coins: 50, C_items: cup and saucer, R_MR: 0, R_MB: 0, R_MG: 0, goal: "
     "ServeCustomers, goal_params: count=6, sO1: , so1_params: , sO2: , so2_params: , sO3: , so3_params: , ;"},
    {"LevelSettings", [](std::string_view t) { return std::make_unique<ROOT_LevelSettings>(t, "1_1", "Doc/LS"); },
     [](const Sheet& s) {
         // The "1_1" given to the constructor matches the header cell "#1_1", the column whose
         // values are expected here. The comma in "2,5 seconds" belongs to the value and must
         // survive.
         std::string out;
         for (const auto& [object, value] : As<ROOT_LevelSettings>(s).Values()) out += Join(object, value) + ";";
         return out;
     },
     R"({"values": [["#object", "#1_1"], ["customer_spawn_interval", " 2,5 seconds \t"]]})",
     R"({"values": [["#object", "#1_1"], ["CUSTOMER_SPAWN_INTERVAL", " 9,9 SECONDS \t"]]})",
     "customer_spawn_interval|2,5 seconds;"},
    {"Balance", [](std::string_view t) { return std::make_unique<BalanceSheet>(t, "Doc/B"); },
     [](const Sheet& s) {
         // The row's key and d.parameter hold the same text, so both are printed: either one could
         // be the view that dangles.
         std::string out;
         for (const auto& [name, d] : As<BalanceSheet>(s).rows)
             out += Join(name, d.parameter) + "|" + Join(d.easy, d.medium) + "|" + std::string(d.hard) + ";";
         return out;
     },
     R"({"values": [["#parameter", "#easy", "#medium", "#hard"], ["CustomerPatienceSeconds", " 10 ", "8  7", "6"]]})",
     R"({"values": [["#parameter", "#easy", "#medium", "#hard"], ["CUSTOMERPATIENCESECONDS", " 20 ", "9  9", "5"]]})",
     "CustomerPatienceSeconds|CustomerPatienceSeconds|10|8 7|6;"},
    {"Resources", [](std::string_view t) { return std::make_unique<ROOT_ResourcesSheet>(t, "Doc/R"); },
     [](const Sheet& s) {
         // The tag's text comes from the header cell "#currency_of_the_shop" without its "#", not
         // from the "x" in the row. That is why the second text changes this header as well: a tag
         // must outlive the header it was read from.
         std::string out;
         for (const ResourceSheetDataRow& d : As<ROOT_ResourcesSheet>(s).rows) {
             out += Join(d.resourceCodeName, d.resourceProjectName) + "|" + std::to_string(d.initialValue);
             for (std::string_view tag : d.resourceTags) out += "|" + std::string(tag);
             out += ";";
         }
         return out;
     },
     R"({"values": [["#code_name", "#project_name", "#initial_value", "#currency_of_the_shop"],
                    ["premium_currency", "Premium  \t gems", " 5 ", "x"]]})",
     R"({"values": [["#code_name", "#project_name", "#initial_value", "#CURRENCY_OF_THE_SHOP"],
                    ["PREMIUM_CURRENCY", "PREMIUM  \t GEMS", " 6 ", "y"]]})",
     "premium_currency|Premium gems|5|currency_of_the_shop;"},
};

class SheetTableLifetimeTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(SheetTableLifetimeTest, ReadsItsOwnCellsAfterItsTextAndTheNextReadAreGone) {
    const TableCase& c = GetParam();
    Reports reports;
    // Held on the heap so that reset() frees the characters at a known point, before the second
    // read, while the table lives on.
    auto text = std::make_unique<std::string>(c.text);
    std::unique_ptr<Sheet> table = c.make(*text);
    text.reset();
    // The next read reuses the reader's buffers: the first table must not see its values.
    auto other = c.make(c.otherText);
    // The second table goes too, so the first cannot be leaning on a store that the later read
    // happens to keep alive.
    other.reset();
    // The views are first looked at here, after both resets. Describing the table any earlier
    // would prove nothing about lifetime.
    EXPECT_EQ(c.describe(*table), c.expected);
    EXPECT_TRUE(table->IsSheetValid);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(reports.Errors().empty()) << reports.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Tables, SheetTableLifetimeTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// A table read twice keeps what the first read gave it; the second read's rows join or replace.
TEST(SheetTableLifetime, ASecondReadKeepsTheRowsOfTheFirst) {
    Reports reports;
    // Only "b" appears in both reads. The long key is missing from the second text, so its row can
    // come from nowhere but the first read.
    auto first = std::make_unique<std::string>(
        R"({"values": [["#id", "#value"], ["kept_identifier_long", "kept value past a small buffer"], ["b", "old"]]})");
    DictionarySheet sheet(*first, "Doc/D");
    first.reset();
    // Loads into the same sheet object, so the views of the first read must stay good while the
    // store grows by a second one.
    SheetReader::LoadSheet(R"({"values": [["#id", "#value"], ["b", "replaced value past a small buffer"]]})", sheet);
    // Copied into owned pairs in the order of the rows. The comparison is sensitive to order: "b"
    // must keep its second place although its value was replaced.
    std::vector<std::pair<std::string, std::string>> rows(sheet.rows.begin(), sheet.rows.end());
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                        {"kept_identifier_long", "kept value past a small buffer"}, {"b", "replaced value past a small buffer"}}));
}

// What is built from a table keeps its own texts: the hierarchy outlives the navigation sheet.
TEST(SheetTableLifetime, TheHierarchyOutlivesItsSheet) {
    Reports reports;
    auto sheet = std::make_unique<NavbarSheet>(
        R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"],
                       ["chapter_with_a_long_name", "episode_with_a_long_name", "12_345678901234567 1_2", "t"]]})",
        "Doc/N");
    // The callback captures nothing, so it does not matter whether the hierarchy calls it while
    // being built or after the sheet is gone. For the level 1_2 it gives "loc_1_2".
    ROOT_LevelsHierarchy hierarchy(*sheet, [](const std::string& id) { return "loc_" + id; });
    sheet.reset();
    // Must stop the test on failure, since the checks below index entries 0 and 1.
    ASSERT_EQ(hierarchy.Levels().size(), 2u);
    EXPECT_EQ(hierarchy.Levels()[0]->ID(), "12_345678901234567");
    EXPECT_EQ(hierarchy.Levels()[0]->Episode()->ID(), "episode_with_a_long_name");
    EXPECT_EQ(hierarchy.Levels()[1]->Location(), "loc_1_2");
    EXPECT_EQ(hierarchy.FirstEpisodeName(), "episode_with_a_long_name");
}

}  // namespace
