/*
 * Runs export texts through SheetReader and the tables built on it, and compares the rows kept,
 * the messages logged and the validity flag. A table reads its text while it is constructed, so
 * Reports is created first to catch what that logs. Most texts are literals handed straight to a
 * table or to LoadSheet. The GetSheet tests instead need a World with a scratch data folder, and
 * have to wait for an accepted request before they use its data.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ContentTestSupport.h"
#include "content/DictionarySheet.h"
#include "content/LocationsSheet.h"
#include "content/NavbarSheet.h"
#include "content/ROOT_ResourcesSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "content/MasterValuesSheet.h"
#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "core/Switches.h"
#include "engine/core/World.h"

using namespace Root;
using content_test::Reports;

namespace {

// One export text and everything DictionarySheet should make of it; members left out of a case
// mean no rows, no messages and a valid sheet.
struct FileCase {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<std::string> errors;
    // Each case leaves this empty, so an Info line on the console fails the test.
    std::vector<std::string> consoleInfo;
    // An error does not always clear this. An error answer, a missing "values" member or a row
    // that is no array is logged and the sheet stays valid; an unreadable text or a missing
    // required column makes it invalid.
    bool valid = true;
};

// Compared as a whole line, so the two spaces after the dash matter.
const std::string kEmpty = "Doc/S -  is empty.";

class SheetFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(SheetFileTest, KeepsTheRowsAndReportsThroughTheRightOutlet) {
    const FileCase& c = GetParam();
    Reports reports;
    DictionarySheet sheet(c.text, "Doc/S");
    // Copied into a vector so that the order is compared too. In RepeatedKeyKeepsItsPlace the keys
    // arrive as a, b, a with 1, 2, 3, and the result is a=3 before b=2: the last value wins, the
    // first position stays.
    std::vector<std::pair<std::string, std::string>> rows(sheet.rows.begin(), sheet.rows.end());
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(reports.Errors(), c.errors);
    EXPECT_TRUE(reports.Warnings().empty());
    EXPECT_EQ(reports.Console(engine::LogLevel::Info), c.consoleInfo);
    // A dictionary left empty says so on the console.
    EXPECT_EQ(reports.Console(engine::LogLevel::Warning), c.rows.empty() ? std::vector<std::string>{kEmpty} : std::vector<std::string>{});
    // Checked apart from the errors, since several cases log an error and still expect a valid
    // sheet.
    EXPECT_EQ(sheet.IsSheetValid, c.valid);
}

// The reason follows this prefix, so a case shows which check turned the text down.
const std::string kUnreadable = "Doc/S : Sheet cannot be read: ";

// Row numbers in the messages start at 1 and include the header. In RowNotAnArrayBetweenRows the 7
// is therefore row 4: rows a and b are kept, and c after it is not read. Short rows are filled
// with empty cells, so the empty row in SpacingMembersAndEmptyCells becomes an entry with an empty
// key and an empty value. Cells that are not text keep their JSON spelling, such as 12, true and
// null.
INSTANTIATE_TEST_SUITE_P(
    Files, SheetFileTest,
    ::testing::Values(
        FileCase{"MissingFile", "", {}, {kUnreadable + "the export is empty"}, {}, false},
        FileCase{"NotJson", "{\"values\": [", {}, {kUnreadable + "the export is not JSON"}, {}, false},
        FileCase{"NotAnObject", "[[\"#id\"]]", {}, {kUnreadable + "the export is not a JSON object"}, {}, false},
        FileCase{"InvalidArgument",
                 R"({"error": {"status": "INVALID_ARGUMENT"}})",
                 {},
                 {"Doc/S : Error reading sheet \"Unknown spreadsheet ID or missing sheet.\""}},
        FileCase{"PermissionDenied",
                 R"({"error": {"status": "PERMISSION_DENIED"}})",
                 {},
                 {"Doc/S : Error reading sheet \"Sheet is not public. Set sheet as available to everyone with link.\""}},
        FileCase{"OtherStatus", R"({"error": {"status": "UNAVAILABLE"}})", {}, {"Doc/S : Error reading sheet \"UNAVAILABLE\""}},
        FileCase{"ErrorWithoutStatus", R"({"error": 5})", {}, {"Doc/S : Error reading sheet"}},
        FileCase{"ErrorWinsOverValues",
                 R"({"error": {"status": "X"}, "values": [["#id", "#value"], ["a", "1"]]})",
                 {},
                 {"Doc/S : Error reading sheet \"X\""}},
        FileCase{"Exhausted", R"({"error": {"status": "RESOURCE_EXHAUSTED"}})", {}, {"Doc/S : Error reading sheet \"RESOURCE_EXHAUSTED\""}},
        FileCase{"NoValues", "{}", {}, {"Doc/S : Sheet is empty. The member \"values\" is missing."}},
        FileCase{"ValuesIsText", R"({"values": "x"})", {}, {kUnreadable + "\"values\" is not a list"}, {}, false},
        FileCase{"ValuesEmpty", R"({"values": []})", {}, {kUnreadable + "the export has no rows"}, {}, false},
        FileCase{"HeaderOnly", R"({"values": [["#id", "#value"]]})"},
        FileCase{"MissingColumn",
                 R"({"values": [["#id"], ["a", "1"]]})",
                 {},
                 {"Doc/S : Missing column \"#value\""},
                 {},
                 false},
        FileCase{"ShortRowPadded", R"({"values": [["#id", "#value"], ["a"], ["b", "2"]]})", {{"a", ""}, {"b", "2"}}},
        FileCase{"RepeatedKeyKeepsItsPlace",
                 R"({"values": [["#value", "#id"], ["1", "a"], ["2", "b"], ["3", "a"]]})",
                 {{"a", "3"}, {"b", "2"}}},
        FileCase{"CellsKeptExactly", R"({"values": [["#id", "#value", "#x"], [" a ", " v  w "]]})", {{" a ", " v  w "}}},
        FileCase{"OtherKindsByTextForm", R"({"values": [["#id", "#value"], [12, true], ["n", null]]})", {{"12", "true"}, {"n", "null"}}},
        // A row that is no array ends the reading there: the rows before it stay.
        FileCase{"RowNotAnArray",
                 R"({"values": [["#id", "#value"], ["a", "1"], "oops"]})",
                 {{"a", "1"}},
                 {"Doc/S : Sheet is empty. Row 3 is not an array."}},
        FileCase{"RowNotAnArrayBetweenRows",
                 R"({"values": [["#id", "#value"], ["a", "1"], ["b"], 7, ["c", "3"]]})",
                 {{"a", "1"}, {"b", ""}},
                 {"Doc/S : Sheet is empty. Row 4 is not an array."}},
        FileCase{"HeaderNotAnArray",
                 R"({"values": [{"#id": 1}, ["a", "1"]]})",
                 {},
                 {"Doc/S : Sheet is empty. Row 1 is not an array."}},
        FileCase{"HeaderTextNotAnArray",
                 R"({"values": ["oops", ["a", "1"]]})",
                 {},
                 {"Doc/S : Sheet is empty. Row 1 is not an array."}},
        // Any spacing JSON allows, other members, empty rows and cells, long and multi-byte cells.
        FileCase{"SpacingMembersAndEmptyCells",
                 "\n{ \"range\" : \"A1:B3\" ,\r\n\t\"majorDimension\": \"ROWS\", \"values\" : [ [ \"#id\" , \"#value\" ] ,"
                 " [ ] , [ \"\xc3\xa9t\xc3\xa9\", \"\" ], [\"a cell longer than sixteen bytes\",\"x\"] ] }\n",
                 {{"", ""}, {"\xc3\xa9t\xc3\xa9", ""}, {"a cell longer than sixteen bytes", "x"}}},
        FileCase{"EscapesUnescaped",
                 R"({"values": [["#id", "#value"], ["a\nb", "a long cell, then \"quoted\" \\ \/ \t\b\f\r end"], ["c", "\n"]]})",
                 {{"a\nb", "a long cell, then \"quoted\" \\ / \t\b\f\r end"}, {"c", "\n"}}},
        FileCase{"UnicodeEscapes", R"({"values": [["#id", "#value"], ["\u00e9", "\ud83d\ude00"]]})", {{"\xc3\xa9", "\xf0\x9f\x98\x80"}}},
        FileCase{"EscapedMemberName", R"({"val\u0075es": [["#id", "#value"], ["a", "1"]]})", {{"a", "1"}}},
        FileCase{"FirstOfTwoValuesMembers",
                 R"({"values": [["#id", "#value"], ["a", "1"]], "values": [["#id", "#value"], ["b", "2"]]})",
                 {{"a", "1"}}},
        FileCase{"ContentAfterTheObject", R"({"values": [["#id", "#value"], ["a", "1"]]} {})", {}, {kUnreadable + "the export is not JSON"}, {}, false},
        FileCase{"ControlCharacterInACell", "{\"values\": [[\"#id\", \"#value\"], [\"a\tb\", \"1\"]]}", {}, {kUnreadable + "the export is not JSON"}, {}, false},
        FileCase{"NoUtf8", "{\"values\": [[\"#id\", \"#value\"], [\"\xff\", \"1\"]]}", {}, {kUnreadable + "the export is not JSON"}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever a table needs from its export, a text that is no export is reported as unreadable,
// once, under the sheet's name, and not as a missing column or an empty table; the table is
// then invalid. An export without rows is unreadable too (a table that needs levels may add
// that it has none).
TEST(SheetReader, EveryTableReportsAnUnreadableExportAsUnreadable) {
    // Each text fails at a different stage: nothing but white space, broken JSON, the wrong
    // outermost type, the wrong type for "values", and a list without even a header.
    const std::pair<std::string, std::string> texts[] = {
        {"", "the export is empty"},
        {" \n\t", "the export is empty"},
        {"{oops", "the export is not JSON"},
        {"[[\"#scene\"]]", "the export is not a JSON object"},
        {R"({"values": 7})", "\"values\" is not a list"},
        {R"({"values": []})", "the export has no rows"},
    };
    // The table types share no constructor signature, so each is wrapped in a function that builds
    // it from the text and returns only its validity. The table is gone when the function returns;
    // the messages remain in Reports.
    const std::pair<const char*, std::function<bool(std::string_view)>> tables[] = {
        {"Locations", [](std::string_view t) { return LocationsSheet(t, "Doc/S", true).IsSheetValid; }},
        {"Navbars", [](std::string_view t) { return NavbarSheet(t, "Doc/S").IsSheetValid; }},
        {"StoryLevels", [](std::string_view t) { return ROOT_StoryLevelsSheet(t, "Doc/S").IsSheetValid; }},
        {"Resources", [](std::string_view t) { return ROOT_ResourcesSheet(t, "Doc/S").IsSheetValid; }},
        {"Dictionary", [](std::string_view t) { return DictionarySheet(t, "Doc/S").IsSheetValid; }},
    };
    // The sheet name appears twice, once as the usual prefix and once within the message itself.
    const std::string noLevels = "Doc/S : Doc/S is empty! There must be at least one level in game!";
    for (const auto& [table, make] : tables)
        for (const auto& [text, why] : texts) {
            // Made anew for each pair of table and text, so that one load's errors are not counted
            // for the next.
            Reports reports;
            EXPECT_FALSE(make(text)) << table << " from '" << text << "'";
            std::vector<std::string> expected{kUnreadable + why};
            const bool needsLevels = std::string(table) == "Navbars" || std::string(table) == "StoryLevels";
            // Only a readable object with an empty "values" list brings the second message, and
            // only for the two tables that need levels. For the other texts these tables report
            // the unreadable export alone. The order matters, because the lists are compared
            // element by element.
            if (needsLevels && text == R"({"values": []})") expected.push_back(noLevels);
            EXPECT_EQ(reports.Errors(), expected) << table << " from '" << text << "'";
        }
}

// Records what the reader hands over, and reports an error from inside AddRow.
class RecordingSheet : public Sheet {
public:
    // With requireB set, a header without "#b" is logged as an error, which stands in for a table
    // with a required column.
    explicit RecordingSheet(bool requireB) : Sheet("Rec"), requireB_(requireB) {}
    void SetColumnNames(SheetRow columnNames) override {
        headers.assign(columnNames.begin(), columnNames.end());
        // Logged while the header is being handled, before any row: this is the point at which an
        // error makes LoadSheet hold back the rows.
        if (requireB_ && std::find(headers.begin(), headers.end(), "#b") == headers.end()) LogSheetError("Missing column", "#b");
    }
    void AddRow(SheetRow row) override {
        // The cells are copied into strings, so the record does not depend on how long the
        // reader's views stay valid.
        rows.emplace_back(row.begin(), row.end());
        // The row is stored before the error is raised, so the test can see both. With an empty
        // second argument the message ends after the text, without a quoted part.
        if (row[0] == "bad") LogSheetError("bad row", "");
    }
    std::string ToString() const override { return "RecordingSheet"; }
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;

private:
    bool requireB_;
};

// The header still reaches the sheet, since only the sheet can tell what it requires; the row "x"
// is then withheld because the sheet has become invalid.
TEST(SheetReader, ARequiredColumnMissingGivesTheHeaderButNoRow) {
    Reports reports;
    RecordingSheet sheet(true);
    SheetReader::LoadSheet(R"({"values": [["#a"], ["x"]]})", sheet);
    EXPECT_EQ(sheet.headers, std::vector<std::string>{"#a"});
    EXPECT_TRUE(sheet.rows.empty());
    EXPECT_FALSE(sheet.IsSheetValid);
}

// Unlike an error in the header, one raised from AddRow concerns a single row, so the rows after
// it are still delivered.
TEST(SheetReader, AnErrorWhileAddingRowsDoesNotStopTheRest) {
    Reports reports;
    RecordingSheet sheet(false);
    SheetReader::LoadSheet(R"({"values": [["#a", "#b"], ["bad"], ["ok", "1", "extra"]]})", sheet);
    ASSERT_EQ(sheet.rows.size(), 2u);
    // Padded to the longest row of the file, the header not extended.
    EXPECT_EQ(sheet.headers.size(), 2u);
    // The longest row has three cells, so "bad" gains two empty ones, while the header keeps its
    // two.
    EXPECT_EQ(sheet.rows[0], (std::vector<std::string>{"bad", "", ""}));
    EXPECT_EQ(sheet.rows[1][0], "ok");
    EXPECT_EQ(reports.Errors(), std::vector<std::string>{"Rec : bad row"});
}

TEST(SheetReader, TextHelpers) {
    // Runs of spaces, tabs and line breaks shrink to one space, and those at either end disappear.
    EXPECT_EQ(SheetReader::ReduceWhiteSpaces("  a \t\n b  c\n"), "a b c");
    EXPECT_EQ(SheetReader::ReduceWhiteSpaces(" \t "), "");
    const std::string_view cells[] = {"1_1 1_2\n 1_3", "   ", ""};
    // A cell is split at white space, line breaks included. A blank or empty cell gives an empty
    // list, not a list holding one empty string.
    EXPECT_EQ(SheetReader::BuildArrayOfStrings(SheetRow(cells), 0), (std::vector<std::string>{"1_1", "1_2", "1_3"}));
    EXPECT_TRUE(SheetReader::BuildArrayOfStrings(SheetRow(cells), 1).empty());
    EXPECT_TRUE(SheetReader::BuildArrayOfStrings(SheetRow(cells), 2).empty());
    // An index outside the row on either side reads as empty, which lets a table ask for an
    // optional column that was never bound and is still -1. Cell is the strict counterpart and
    // throws for the same index.
    EXPECT_EQ(SheetReader::ValueOrNull(SheetRow(cells), -1), "");
    EXPECT_EQ(SheetReader::ValueOrNull(SheetRow(cells), 3), "");
    EXPECT_THROW(SheetReader::Cell(SheetRow(cells), -1), SheetRowError);
    EXPECT_EQ(SheetReader::SheetName("MainSpreadSheet", "Locations"), "MainSpreadSheet/Locations");
}

TEST(SheetReader, DebugLevelsAndIntegers) {
    // A d in either case marks a debug level when it follows the underscore, as in 1_2d and 1_D3,
    // but not when it stands before it, as in d_1. A name without an underscore, such as dev, can
    // count as well.
    struct Case {
        const char* id;
        bool debug;
    } cases[] = {{"1_1", false}, {"1_2d", true}, {"1_D3", true}, {"d_1", false}, {"dev", true}, {"2_10", false}};
    for (auto& c : cases) EXPECT_EQ(SheetReader::IsDebugLevel(c.id), c.debug) << c.id;

    // Surrounding spaces and one sign are accepted, but the rest must be decimal digits that fit
    // an int: 2147483647 passes and 2147483648 is refused instead of wrapping. The lowest value is
    // written as a subtraction because 2147483648 by itself does not fit an int.
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    } ints[] = {{" 42 ", true, 42},  {"-7", true, -7},     {"+3", true, 3},          {"1.5", false, 0},
                {"word", false, 0},  {"", false, 0},       {"2147483647", true, 2147483647},
                {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1}, {"1 2", false, 0},
                {"+-3", false, 0}, {"--3", false, 0}, {"-", false, 0}, {"+", false, 0}, {"0x1A", false, 0}};
    for (auto& c : ints) {
        int v = 0;
        EXPECT_EQ(SheetReader::TryParseInt(c.text, v), c.ok) << c.text;
        // After a failed parse only the return value is checked; what is left in v is not part of
        // the expectation.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(MasterValuesSheet, ACommaIsTheDecimalPoint) {
    Reports reports;
    // The raw string needs the js delimiter: the cell "(4)" contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early. "1,234.5" is refused because
    // a comma is never a thousands separator here, and (4) reads as -4.
    MasterValuesSheet sheet(
        R"js({"values": [["#id", "#value"], ["a", "0,25"], ["b", "1,5"], ["c", "word"], ["d", "1,234.5"],
           ["e", " 2 "], ["f", "(4)"], ["g", "1e2"], ["h", "-3"]]})js",
        "Doc/MasterValues");
    struct Case {
        const char* name;
        bool found;
        float value;
    } cases[] = {{"a", true, 0.25f}, {"b", true, 1.5f},  {"c", false, 9.0f}, {"d", false, 9.0f}, {"e", true, 2.0f},
                 {"f", true, -4.0f}, {"g", true, 100.0f}, {"h", true, -3.0f}, {"missing", false, 9.0f}};
    for (auto& c : cases) {
        float v = 0;
        // v starts at 0 and the fallback is 9, so a 9 afterwards shows that the call itself wrote
        // the fallback. That happens both for an unknown name and for a cell that is no number.
        EXPECT_EQ(sheet.TryGetValue(c.name, v, 9.0f), c.found) << c.name;
        EXPECT_FLOAT_EQ(v, c.value) << c.name;
    }
}

TEST(SheetRequestPoll, LooksOnlyAtEveryFourthCheck) {
    SheetRequestPoll poll;
    std::vector<int> looked;
    // The callback runs on the first check and then on each fourth one after it: 1, 5 and 9 out of
    // 12. On the checks between, Check returns false without calling it.
    for (int check = 1; check <= 12; ++check)
        EXPECT_FALSE(poll.Check([&] {
            looked.push_back(check);
            return false;
        }));
    EXPECT_EQ(looked, (std::vector<int>{1, 5, 9}));
    // Done requests are seen only at the next looking check.
    SheetRequestPoll later;
    // A new poll looks on its very first check, so a request that is already done is noticed
    // without waiting through three idle checks.
    EXPECT_TRUE(later.Check([] { return true; }));
}

TEST(SheetReader, NamesThatLeaveTheDataFolderAreRefusedAndNeverRead) {
    engine::World world;
    content_test::ScratchData data(world, "refuse");
    // The same file exists beside the doc folder and inside it, so names such as "doc/.." lead to
    // a real file. A failure below then comes from the refusal and not from a file that is absent.
    data.Write("secret.json", R"({"values": [["#id", "#value"], ["k", "v"]]})");
    data.Write("doc/secret.json", R"({"values": [["#id", "#value"], ["k", "v"]]})");
    // These are std::string and not char pointers so that a name can contain a zero byte. The
    // explicit lengths 15 and 4 keep that byte and what follows it; without them the names would
    // shrink to "secret" and "doc" and be accepted.
    struct Case {
        std::string doc, sheet;
    } cases[] = {{"doc", "../secret"}, {"..", "secret"}, {"doc/..", "secret"}, {"doc", "sub/secret"},
                 {"doc", "sub\\secret"}, {"", "secret"}, {"doc", ""}, {"/abs", "secret"}, {"C:", "secret"},
                 {"doc", std::string("secret\0/../../x", 15)}, {std::string("doc\0", 4), "secret"}};
    for (auto& c : cases) {
        Reports reports;
        // A refused request is finished as soon as it is returned, so this loop needs no waiting,
        // and its data is empty.
        auto request = SheetReader::GetSheet(c.doc, c.sheet);
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(request->IsSuccess());
        EXPECT_EQ(request->Data(), "");
        // Stops the test here if there is no error, because the next line reads the first one.
        ASSERT_EQ(reports.Errors().size(), 1u) << c.doc << " " << c.sheet;
        EXPECT_NE(reports.Errors()[0].find("Sheet location refused"), std::string::npos);
    }
    // The counterpart to the refusals: a plain name in the same folder must load without an error.
    Reports reports;
    auto request = SheetReader::GetSheet("doc", "secret");
    // An accepted request may finish later, so it is polled up to 500 times with pauses of 2 ms,
    // about one second in all, before the test gives up.
    for (int i = 0; i < 500 && !request->IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsSuccess());
    DictionarySheet sheet(request->Data(), "doc/secret");
    ASSERT_NE(sheet.Find("k"), nullptr);
    EXPECT_TRUE(reports.Errors().empty());
}

TEST(SheetReader, OnlineModeStillReadsTheLocalFileAfterTheWarning) {
    engine::World world;  // whose debug and online switches are on
    content_test::ScratchData data(world, "online");
    data.Write("doc/s.json", R"({"values": [["#id", "#value"], ["k", "v"]]})");
    Reach<Switches>().DebugMode(true);
    Reach<Switches>().OnlineMode(true);
    // Created after the switches are set and before GetSheet, so the single warning counted below
    // comes from the request.
    Reports reports;
    auto request = SheetReader::GetSheet("doc", "s");
    for (int i = 0; i < 500 && !request->IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(request->IsSuccess());
    auto warnings = reports.Console(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // rfind with position 0 tests only whether the message starts with this text; the rest of it
    // is left open.
    EXPECT_EQ(warnings[0].rfind("Trying to load online sheets", 0), 0u);
}

}  // namespace

TEST(SheetReader, ATableKnowsWhetherItWasReadFromAnExport) {
    // The table's answer must agree with parsing the text again, for every kind of text.
    const char* texts[] = {
        R"({"values": [["#id", "#value"], ["a", "1"]]})",
        R"({"values": []})",
        R"({"error": {"status": "PERMISSION_DENIED"}, "values": [["#id", "#value"]]})",
        R"({"values": "x"})",
        R"([["#id", "#value"]])",
        "{not json",
        "",
    };
    for (const char* text : texts) {
        // Several of these texts make the table log errors; the capture takes them in, as the
        // messages are not what is tested here.
        engine::LogCapture quiet;
        Root::DictionarySheet table(text, "Doc/Sheet");
        EXPECT_EQ(table.ReadFromExport, Root::SheetReader::IsSheetExport(text)) << text;
        // The answer must be the same whether a table built from the text is passed along or not,
        // and a null table is allowed and counts as none.
        EXPECT_EQ(Root::SheetReader::IsSheetExport(text, &table), Root::SheetReader::IsSheetExport(text)) << text;
        EXPECT_EQ(Root::SheetReader::IsSheetExport(text, nullptr), Root::SheetReader::IsSheetExport(text)) << text;
    }
    // A view of nothing at all, as a default-made string_view is, reads as no export.
    EXPECT_FALSE(Root::SheetReader::IsSheetExport(std::string_view()));
}
