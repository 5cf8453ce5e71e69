/*
 * Loads the main spreadsheet through its routine, frame by frame, and checks the tables it yields
 * and the validation that compares navbar levels with story levels. The sample data is loaded as
 * it is first; later tests copy it to a scratch folder and replace one or two sheets with bad
 * text. Loading, building the hierarchy and validating are separate steps run in that order, and a
 * bad sheet may show up at any of them. The parameterised cases record at which step each fault is
 * expected.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "RoutineHost.h"
#include "content/LevelsValidation.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_MainSpreadSheet.h"

using namespace Root;
using content_test::Reports;

namespace {

// Loads in host's world, from its data folder. frames, when given, receives the frame on
// which the main sheets' requests were found done (the cutscene document is read after them).
std::unique_ptr<ROOT_MainSpreadSheet> LoadMain(content_test::RoutineHost& host, const std::string& id, int* frames = nullptr) {
    auto sheet = std::make_unique<ROOT_MainSpreadSheet>(id);
    // Stays -1 until SheetsHash is first seen set, and later frames leave it alone. If the tables
    // are not built, the caller receives -1.
    int tablesBuilt = -1;
    const int used = host.RunToEnd(sheet->Load(), 2000, [&](int frame) {
        if (tablesBuilt < 0 && sheet->SheetsHash) tablesBuilt = frame;
    });
    // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and can't be used
    // in a function that returns one. The caller gets the sheet even after a timeout.
    EXPECT_GE(used, 0) << "the main spreadsheet did not finish loading";
    if (frames) *frames = tablesBuilt;
    return sheet;
}

// Copies the keys into strings, so that tables keyed by std::string and by std::string_view can be
// compared with the same kind of list.
std::vector<std::string> Keys(const auto& map) {
    const auto keys = map.keys();
    return {keys.begin(), keys.end()};
}

TEST(MainSpreadSheet, TheSampleLoadsWithoutAReport) {
    Reports reports;
    // The check on the remainder by 4 also catches a missing result: neither this 0 nor the -1 for
    // tables not built leaves a remainder of 1.
    int frames = 0;
    content_test::RoutineHost host;
    auto main = LoadMain(host, "main", &frames);
    EXPECT_TRUE(main->IsLoaded());
    // The streamed front() runs just when the check fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(reports.Errors().empty()) << reports.Errors().front();
    EXPECT_TRUE(reports.Warnings().empty());
    EXPECT_TRUE(reports.Console(engine::LogLevel::Warning).empty());
    // The requests are looked at on frames 1, 5, 9, ... only.
    EXPECT_EQ(frames % 4, 1);

    EXPECT_EQ(Keys(main->LocationsSheet()->rows), (std::vector<std::string>{"1_cafe", "2_orchard", "3_arena", "4_workshop", "5_harbour"}));
    EXPECT_EQ(main->LocationsSheet()->rows.at("2_orchard").type, "MRG");
    EXPECT_EQ(main->LocationsSheet()->rows.at("4_workshop").type, "E");
    EXPECT_EQ(main->LocationsSheet()->GetGameplaySheet("3_arena"), "arena_gameplay");
    EXPECT_EQ(main->LocationsSheet()->GetStorySheet("nowhere"), "");
    EXPECT_EQ(Keys(main->NavbarSheet()->rows), (std::vector<std::string>{"2", "3", "4", "5", "6", "7"}));
    // The workshop's pack comes first: a new player starts on the one mechanic of location 4.
    EXPECT_EQ(main->NavbarSheet()->rows.at("2").levels, (std::vector<std::string_view>{"4_1", "4_2"}));
    // The café's three levels share its page; the finale keeps the orchard's and the arena's last.
    EXPECT_EQ(main->NavbarSheet()->rows.at("3").levels, (std::vector<std::string_view>{"1_1", "1_2", "1_3"}));
    EXPECT_EQ(main->NavbarSheet()->rows.at("6").levels, (std::vector<std::string_view>{"2_3", "3_3"}));
    // The second episode, the harbour's, in a chapter of its own after the finale.
    EXPECT_EQ(main->NavbarSheet()->rows.at("7").levels, (std::vector<std::string_view>{"5_1", "5_2", "5_3"}));
    EXPECT_EQ(main->NavbarSheet()->rows.at("7").episode, "ep2");
    EXPECT_EQ(main->NavbarSheet()->rows.at("7").chapter, "ch3");
    // The rows follow the order of the navbar pages, not that of the ids: the workshop's levels
    // lead and the finale's 2_3 and 3_3 come after 3_2.
    EXPECT_EQ(Keys(main->StoryLevelsSheet->rows),
              (std::vector<std::string>{"4_1", "4_2", "1_1", "1_2", "1_3", "2_1", "2_2", "3_1", "3_2", "2_3", "3_3", "5_1", "5_2", "5_3"}));
    // The 1_9d id carries the debug suffix, so it must not appear among the 14 rows.
    EXPECT_FALSE(main->StoryLevelsSheet->rows.contains("1_9d"));
    EXPECT_EQ(main->StoryLevelsSheet->rows.size(), 14u);
    EXPECT_TRUE(main->StoryLevelsSheet->IsThereEasyDifficulty());
    EXPECT_EQ(main->StoryLevelsSheet->GetPremiumCurrencyForDifficulty("1_1", Difficulty::Hard), 5);
    float combo = 0;
    EXPECT_TRUE(main->GameMasterValuesSheet()->TryGetValue("ComboBonusMultiplier", combo, 0));
    EXPECT_FLOAT_EQ(combo, 1.5f);
    ASSERT_EQ(main->ResourcesSheet()->rows.size(), 3u);
    EXPECT_EQ(main->ResourcesSheet()->rows[0].resourceTags, (std::set<std::string_view>{"currency", "shop"}));
    EXPECT_EQ(main->CutscenesSpreadSheetId(), "cutscenes");
    // An ASSERT, since the lines below read through this pointer.
    ASSERT_NE(main->CutscenesSpreadSheet(), nullptr);
    EXPECT_TRUE(main->CutscenesSpreadSheet()->IsLoaded());
    EXPECT_TRUE(main->CutscenesSpreadSheet()->IsIntroAvailable());
    EXPECT_TRUE(main->CutscenesSpreadSheet()->IsOutroAvailable());
    EXPECT_TRUE(main->CutscenesSpreadSheet()->IsCreditsAvailable());
    std::string tm;
    EXPECT_TRUE(main->TryGetSpreadSheetId("TimeManagement_Config", tm));
    EXPECT_EQ(tm, "tm_config");

    // The hierarchy knows no scenes itself and asks this callback, which looks the level id up in
    // the locations sheet. In this data 2_3 leads to 2_orchard.
    ROOT_LevelsHierarchy hierarchy(*main->NavbarSheet(), [&](const std::string& id) {
        return main->LocationsSheet()->FindSceneForContent(id);
    });
    EXPECT_TRUE(LevelsValidation::Validate(hierarchy, *main->StoryLevelsSheet, "StoryLevels", "Navbars"));
    EXPECT_EQ(hierarchy.GetLevelLocation("2_3"), "2_orchard");
    EXPECT_EQ(hierarchy.FirstLevelName(), "4_1");
    EXPECT_EQ(hierarchy.GetLevelLocation(hierarchy.FirstLevelName()), "4_workshop");
    // Numbers count along the navbar order: 4_1 and 4_2 are 1 and 2, which makes the first café
    // level number 3.
    EXPECT_EQ(main->StoryLevelsSheet->rows.at("4_1").number, "1");
    EXPECT_EQ(main->StoryLevelsSheet->rows.at("1_1").number, "3");
}

// An id made of blanks counts as not set. The routine still ends by itself, because LoadMain
// expects it to finish within its frame limit.
TEST(MainSpreadSheet, ABlankIdIsReportedAndLeavesItNotLoaded) {
    Reports reports;
    content_test::RoutineHost host;
    auto main = LoadMain(host, "  ");
    EXPECT_FALSE(main->IsLoaded());
    EXPECT_EQ(reports.Errors(), std::vector<std::string>{"MainSpreadSheet : SpreadSheet ID not set."});
}

// Each main sheet made invalid in turn: its report, and what start-up gets from it.
struct BrokenSheet {
    const char* name;
    const char* sheet;
    std::string text;
    // Matched as a part of any line. Left empty when the load itself need not report anything and
    // the fault shows up later.
    std::string expectedReport;  // in the error list, else on the console
    // Expected result of LevelsValidation::Validate. Not looked at when hierarchyThrows is set, as
    // there is then no hierarchy to validate.
    bool validationPasses;
    bool hierarchyThrows = false;
};

class BrokenMainSheetTest : public ::testing::TestWithParam<BrokenSheet> {};

TEST_P(BrokenMainSheetTest, IsReportedAndNeverCrashes) {
    const BrokenSheet& c = GetParam();
    content_test::RoutineHost host;
    content_test::ScratchData data(host.World(), std::string("broken_") + c.name);
    // The copy comes before the write, so that the broken text replaces the sample's sheet and not
    // the other way round.
    data.CopyFromSample("main");
    data.Write(std::string("main/") + c.sheet + ".json", c.text);
    Reports reports;
    auto main = LoadMain(host, "main");
    // One bad sheet doesn't stop the load: the spreadsheet still counts as loaded, unlike with a
    // blank id.
    ASSERT_TRUE(main->IsLoaded());

    // Some reports reach the error list and others just the console, so both are searched
    // together.
    std::vector<std::string> seen = reports.Errors();
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (auto& line : reports.Console(level)) seen.push_back(line);
    bool found = false;
    for (auto& line : seen) found = found || line.find(c.expectedReport) != std::string::npos;
    // Without this guard a case with no expected report would fail when nothing was reported at
    // all, because found stays false on an empty list.
    if (!c.expectedReport.empty()) {
        EXPECT_TRUE(found) << "expected a report holding: " << c.expectedReport;
    }

    const auto locationOf = [&](const std::string& id) { return main->LocationsSheet()->FindSceneForContent(id); };
    if (c.hierarchyThrows) {
        // Clears the messages of the load, so the exact comparison below sees just what the
        // hierarchy's constructor reports.
        reports.Clear();
        EXPECT_THROW(ROOT_LevelsHierarchy(*main->NavbarSheet(), locationOf), std::runtime_error);
        EXPECT_EQ(reports.Errors(), std::vector<std::string>{"Navbar page at row: 3 has no levels! This is not allowed!"});
        return;
    }
    ROOT_LevelsHierarchy hierarchy(*main->NavbarSheet(), locationOf);
    // Cleared again so that the error list reflects validation alone: it must be empty on success
    // and hold something on failure.
    reports.Clear();
    EXPECT_EQ(LevelsValidation::Validate(hierarchy, *main->StoryLevelsSheet, "StoryLevels", "Navbars"), c.validationPasses);
    EXPECT_EQ(reports.Errors().empty(), c.validationPasses);
}

const std::string kStoryHeader = R"(["#level", "#number", "#S1", "#S2", "#S3"])";
// The header row comes without a comma after it, so rows has to start with one, as kAllStory does.
std::string Story(const std::string& rows) { return "{\"values\": [" + kStoryHeader + rows + "]}"; }
// Nine valid rows, three levels for each of locations 1 to 3, numbered 1 to 9. The sample's navbar
// also has levels of locations 4 and 5, so these rows match it only when Navbars is replaced as
// well.
const std::string kAllStory = R"(, ["1_1", "1", "1", "2", "3"], ["1_2", "2", "1", "2", "3"], ["2_1", "3", "1", "2", "3"],
    ["2_2", "4", "1", "2", "3"], ["3_1", "5", "1", "2", "3"], ["3_2", "6", "1", "2", "3"], ["1_3", "7", "1", "2", "3"],
    ["2_3", "8", "1", "2", "3"], ["3_3", "9", "1", "2", "3"])";

// Validation compares level ids between the hierarchy and the story levels, so the broken
// Locations, Resources, MasterValues and Spreadsheets cases still pass it. The failing ones all
// touch Navbars or StoryLevels. In StoryLevelsBadNumber, 1.5 is no whole number and the header is
// row 1, so 1_2 is reported as row 3.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BrokenMainSheetTest,
    ::testing::Values(
        BrokenSheet{"LocationsNotJson", "Locations", "{oops",
                    "MainSpreadSheet/Locations : Sheet cannot be read: the export is not JSON", true},
        BrokenSheet{"LocationsMissingColumn", "Locations", R"({"values": [["#scene", "#type"], ["1_cafe", "TM"]]})",
                    "MainSpreadSheet/Locations : Missing column \"#gameplayDocument\"", true},
        BrokenSheet{"NavbarsMissingColumn", "Navbars", R"({"values": [["#chapter", "#episode", "#navbar_title"], ["c", "e", "t"]]})",
                    "MainSpreadSheet/Navbars : MainSpreadSheet/Navbars is empty! There must be at least one level in game!", false},
        BrokenSheet{"NavbarsPageWithoutLevels", "Navbars",
                    R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"], ["c", "e", "1_1", "t"], ["c", "e", "", "u"]]})",
                    "", false, true},
        BrokenSheet{"StoryLevelsBadNumber", "StoryLevels", Story(R"(, ["1_1", "1", "1", "2", "3"], ["1_2", "2", "1.5", "2", "3"])"),
                    "Couldn't read LevelSheet row (3): ", false},
        BrokenSheet{"StoryLevelsUnknownLevel", "StoryLevels", Story(kAllStory + R"(, ["9_9", "10", "1", "2", "3"])"),
                    "", false},
        BrokenSheet{"StoryLevelsMissingColumn", "StoryLevels", R"({"values": [["#level", "#number", "#S1", "#S2"], ["1_1", "1", "1", "2"]]})",
                    "MainSpreadSheet/StoryLevels : Missing column \"#S3 or S3M\"", false},
        BrokenSheet{"ResourcesBadNumber", "Resources",
                    R"({"values": [["#code_name", "#project_name", "#initial_value"], ["coins", "c", "many"]]})",
                    "Couldn't parse #initial_value. Setting to zero (sheet \"MainSpreadSheet/Resources\", row 2)", true},
        BrokenSheet{"MasterValuesMissingColumn", "MasterValues", R"({"values": [["#id"], ["a"]]})",
                    "MainSpreadSheet/MasterValues : Missing column \"#value\"", true},
        BrokenSheet{"SpreadsheetsError", "Spreadsheets", R"({"error": {"status": "PERMISSION_DENIED"}})",
                    "MainSpreadSheet/Spreadsheets : Error reading sheet", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both sides hold ten levels and share nine, so comparing counts would find nothing: 9_9 is just
// in the story levels and 4_4 just in the navbar. Each direction gives its own pair of messages,
// with a blank after each id.
TEST(MainSpreadSheet, AnUnknownStoryLevelFailsValidationWithBothPrompts) {
    content_test::RoutineHost host;
    content_test::ScratchData data(host.World(), "unknown_story_level");
    data.CopyFromSample("main");
    data.Write("main/StoryLevels.json", Story(kAllStory + R"(, ["9_9", "10", "1", "2", "3"])"));
    data.Write("main/Navbars.json",
               R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"], ["c", "e", "1_1 1_2 2_1 2_2 3_1 3_2 1_3 2_3 3_3 4_4", "t"]]})");
    auto main = LoadMain(host, "main");
    // An empty callback is enough here, since validation doesn't need locations.
    ROOT_LevelsHierarchy hierarchy(*main->NavbarSheet(), {});
    // Created after the load and the hierarchy, so that the messages compared below are those of
    // Validate.
    Reports reports;
    EXPECT_FALSE(LevelsValidation::Validate(hierarchy, *main->StoryLevelsSheet, "StoryLevels", "Navbars"));
    EXPECT_EQ(reports.Errors(), (std::vector<std::string>{"Not all levels in StoryLevels are in Navbars", "Missing levels: 9_9 ",
                                                          "Not all levels in Navbars are in StoryLevels", "Missing levels: 4_4 "}));
}

}  // namespace
