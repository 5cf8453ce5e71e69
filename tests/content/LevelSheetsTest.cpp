/*
 * Builds each sheet class directly from a JSON string and checks what it keeps, what it drops and
 * what it reports. The JSON holds a header row of names starting with #, then the data rows; where
 * a constructor takes a level id, that id picks the column to read. Reading happens in the
 * constructor, so a test that checks messages creates its Reports object before the sheet. The
 * chance sheet tests follow a cell from its tokens, through weights shared out within a group, to
 * random draws.
 */
#include <gtest/gtest.h>

#include <map>

#include "ContentTestSupport.h"
#include "content/BalanceParameterModifier.h"
#include "content/BalanceSheet.h"
#include "content/ChanceSheet.h"
#include "content/LevelModifiersSheet.h"
#include "content/ROOT_LevelSettings.h"
#include "content/ROOT_LevelsSheet.h"
#include "core/Switches.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace Root;
using content_test::Reports;

namespace {

// Maps each member's first name to its weight. A group the sheet lacks gives an empty map, while a
// member with no name makes at(0) throw. Members sharing a first name would collapse into one
// entry, so a size check on the result counts distinct names.
std::map<std::string, float> Weights(const ChanceSheet& sheet, const std::string& group) {
    std::map<std::string, float> out;
    auto g = sheet.macros.find(group);
    if (g == sheet.macros.end()) return out;
    for (auto& m : g->second->Members()) {
        std::vector<std::string> names;
        m->GetAll(names);
        out[names.at(0)] = m->Weight;
    }
    return out;
}

// With % the number is divided by 100, so 0.05%x weighs 0.0005; with * it is taken as it stands,
// and a bare name weighs 1. A number alone is accepted with an empty group. A leading point needs
// a digit after it, hence .5*half passes and .x does not.
TEST(ChanceSheet, ParseMacroTokens) {
    struct Case {
        const char* token;
        bool ok;
        const char* group;
        float weight;
    } cases[] = {{"25%vip", true, "vip", 0.25f},     {"2*regular", true, "regular", 2.0f}, {"vip", true, "vip", 1.0f},
                 {"0.05%x", true, "x", 0.0005f},     {"3", true, "", 3.0f},               {"2*7up", true, "7up", 2.0f},
                 {".5*half", true, "half", 0.5f},    {".", false, "", 0},                  {".x", false, "", 0}};
    for (auto& c : cases) {
        auto m = ChanceSheet::ParseMacro(c.token);
        ASSERT_EQ(m.has_value(), c.ok) << c.token;
        // A rejected token leaves m empty, and reading through it below would be undefined
        // behaviour.
        if (!c.ok) continue;
        EXPECT_EQ(m->group, c.group) << c.token;
        EXPECT_FLOAT_EQ(m->weight, c.weight) << c.token;
    }
}

TEST(ChanceSheet, GroupsDisabledAndNewItems) {
    Reports reports;
    // Read for level 1_2, so the last column decides the groups. Group a receives 0.5 from tea and
    // 1 from pie, and each is divided by the sum of 1.5, giving 1/3 and 2/3. The tokens cake has
    // under #1_1 don't count here; at this level it belongs to x.
    ChanceSheet sheet(
        R"({"values": [["#object", "#arg", "#1_1", "#1_2"],
            ["tea", "", "", "50%a 50%b"],
            ["cake", "", "50%a\n50%b", "x"],
            ["pie", "", "a", "a"],
            ["jam", "5", "b", "b"],
            ["", "", "a", ""]]})",
        "1_2", "Orders");
    const auto a = Weights(sheet, "a");
    EXPECT_FLOAT_EQ(a.at("tea"), 0.5f / 1.5f);
    EXPECT_FLOAT_EQ(a.at("pie"), 1.0f / 1.5f);
    EXPECT_EQ(Weights(sheet, "b").size(), 2u);
    EXPECT_EQ(sheet.GetAll("a"), (std::vector<std::string>{"tea", "pie"}));
    EXPECT_EQ(sheet.GetAll("b"), (std::vector<std::string>{"tea", "jam"}));
    // A name that is no group comes back unchanged, so callers can pass either a group or an
    // object name.
    EXPECT_EQ(sheet.GetAll("nogroup"), std::vector<std::string>{"nogroup"});
    EXPECT_EQ(sheet.GetRandom("nogroup"), "nogroup");
    // The last row has an empty cell at 1_2 but no object name, and so adds nothing to Disabled.
    EXPECT_TRUE(sheet.Disabled.empty());
    // Nothing in the columns from #arg up to the level's: the object is new at this level.
    EXPECT_EQ(sheet.NewItems, (std::set<std::string>{"tea"}));
    EXPECT_EQ(sheet.ToString(), "Macro 'a':\nMacro 'b':\nMacro 'x':\n");
    EXPECT_TRUE(reports.Warnings().empty());

    // An empty cell in the level's own column disables the object: tea lands in Disabled, while
    // cake stays in its group.
    ChanceSheet first(R"({"values": [["#object", "#1_1"], ["tea", ""], ["cake", "a"]]})", "1_1", "Orders");
    EXPECT_EQ(first.Disabled, std::set<std::string>{"tea"});
    EXPECT_EQ(first.GetAll("a"), std::vector<std::string>{"cake"});
}

// The row is dropped whole: 2*a is valid and precedes .b in the same cell, yet cake doesn't join
// group a. The header counts as row 1, which makes cake row 3.
TEST(ChanceSheet, AMalformedWeightSkipsItsRowAndTheRestIsRead) {
    Reports reports;
    ChanceSheet sheet(R"({"values": [["#object", "#1_1"], ["tea", "a"], ["cake", "2*a .b"], ["pie", "a"]]})", "1_1", "Orders");
    EXPECT_EQ(sheet.GetAll("a"), (std::vector<std::string>{"tea", "pie"}));
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0], "Couldn't read Orders row (3): malformed weight in \".b\" of cake");
}

TEST(ChanceSheet, WithoutItsLevelColumnNamesStandForThemselves) {
    Reports reports;
    ChanceSheet sheet(R"({"values": [["#object", "#1_1"], ["tea", "a"]]})", "2_1", "Customers");
    EXPECT_EQ(sheet.GetRandom("a"), "a");
    EXPECT_EQ(reports.Warnings(), std::vector<std::string>{"Could not read Customers. Groups will not work, only direct names!"});
}

TEST(ChanceSheet, RandomDrawsByWeight) {
    engine::World world;
    // A fixed seed makes the draws repeatable. With weights of 9 to 1 about 1800 of the 2000 draws
    // should give a, and the tolerance of 0.03 allows 60 draws either way.
    engine::Random::Of(world).Seed(7);
    ChanceSheet sheet(R"({"values": [["#object", "#1_1"], ["a", "9*g"], ["b", "1*g"], ["z1", "0*zero"], ["z2", "0*zero"]]})", "1_1",
                      "Orders");
    int a = 0;
    for (int i = 0; i < 2000; ++i) a += sheet.GetRandom("g") == "a";
    EXPECT_NEAR(a / 2000.0, 0.9, 0.03);
    int last = 0;
    for (int i = 0; i < 200; ++i) last += sheet.GetRandom("zero") == "z2";
    EXPECT_GE(last, 199);  // all weights 0: the last member, short of a draw of exactly 0
}

TEST(LevelSettings, ARepeatedObjectIsReportedAndTheRestIsRead) {
    Reports reports;
    ROOT_LevelSettings sheet(
        R"({"values": [["#object", "#2_1"], ["energy", " 100 "], ["energy", "5"], ["board", "7x9"], [" empty", ""]]})", "2_1",
        "Orchard/LevelSettings");
    // Compared as a list because the order matters too: energy stays ahead of board, as in the
    // sheet. The first energy row wins, trimmed to 100, and the row with an empty value is left
    // out without a warning.
    std::vector<std::pair<std::string, std::string>> values(sheet.Values().begin(), sheet.Values().end());
    EXPECT_EQ(values, (std::vector<std::pair<std::string, std::string>>{{"energy", "100"}, {"board", "7x9"}}));
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_NE(reports.Warnings()[0].find("energy"), std::string::npos);

    reports.Clear();
    ROOT_LevelSettings noLevel(R"({"values": [["#other", "#2_1"], ["x", "1"]]})", "3_1", "S");
    EXPECT_TRUE(noLevel.Values().empty());
    EXPECT_EQ(reports.Errors(), std::vector<std::string>{"Column #object is missing!"});
    EXPECT_EQ(reports.Warnings(), std::vector<std::string>{"Could not read LevelSettings data for level: #3_1"});
}

TEST(LevelModifiersSheet, ModifiersAndTheirReports) {
    Reports reports;
    engine::World world;  // whose debug switch is on
    Reach<Switches>().DebugMode(true);
    // The part after @ is the target, and a modifier without one is stored under the empty string.
    // The first speed@chef wins, so its 10 stays and the later +1 is reported.
    LevelModifiersSheet sheet(R"({"values": [["#modifier", "#1_1"],
        ["speed", "*2"], ["speed@chef", "r10"], ["a@b@c", "1"], ["time@oven", ""], ["alone", ""],
        ["speed@chef", "+1"], ["bad", "x5"]]})",
                              "1_1", "Cafe/LevelModifiers");
    ASSERT_TRUE(sheet.levelModifiers.contains("speed"));
    EXPECT_EQ(sheet.levelModifiers.at("speed").at("")->Type(), BalanceParameterModifier::ModifierType::Multiply);
    EXPECT_FLOAT_EQ(sheet.levelModifiers.at("speed").at("chef")->Modification(), 10.0f);
    EXPECT_FALSE(sheet.levelModifiers.contains("time"));
    EXPECT_EQ(reports.Warnings(), (std::vector<std::string>{"Could not parse level modifier name: a@b@c for level: #1_1",
                                                            "Could not parse level modifier value:  for level: #1_1",
                                                            "Level modifier already exists: speed@chef for level: #1_1",
                                                            "Could not parse level modifier value: x5 for level: #1_1"}));
    // An empty value with a target, as in time@oven, reaches the console but not the warning list
    // above; without a target, as in alone, it counts as unparsable.
    const auto console = reports.Console(engine::LogLevel::Warning);
    EXPECT_NE(std::find(console.begin(), console.end(), "Level modifier value is empty: time@oven for level: #1_1"), console.end());
}

TEST(BalanceSheet, AMissingColumnReportsEveryRow) {
    Reports reports;
    BalanceSheet ok(R"({"values": [["#parameter", "#easy", "#medium", "#hard"], ["speed", " 1 ", "2", "3"]]})", "B");
    EXPECT_EQ(ok.rows.at("speed").easy, "1");
    BalanceSheet broken(R"({"values": [["#parameter", "#easy", "#medium"], ["speed", "1", "2"], ["time", "1", "2"]]})", "B");
    EXPECT_TRUE(broken.rows.empty());
    ASSERT_EQ(reports.Errors().size(), 2u);
    // A result of 0 from rfind at position 0 means the text starts with this prefix; what follows
    // it is left open.
    EXPECT_EQ(reports.Errors()[1].rfind("Couldn't read BalanceSheet row (3): ", 0), 0u);
}

TEST(LevelsSheet, RequiredColumnsAndTolerantNumbers) {
    Reports reports;
    ROOT_LevelsSheet sheet(R"({"values": [["#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG", "#SO1"],
        ["1_1", "1", "", "lots", "cup", "2", "", "x", " serve  vip "]]})",
                           "Cafe/Levels");
    // Text in a number column, such as lots, reads as 0 without an error, and the absent goal
    // column gives an empty string. Runs of blanks in #SO1 shrink to one.
    const ROOT_LevelSheetData& row = sheet.rows.at("1_1");
    EXPECT_EQ(row.C_coins, 0);
    EXPECT_EQ(row.R_MR, 2);
    EXPECT_EQ(row.sO1, "serve vip");
    EXPECT_EQ(row.goal, "");
    EXPECT_TRUE(reports.Errors().empty());
    EXPECT_NE(row.ToString().find("C_items: cup, "), std::string::npos);

    ROOT_LevelsSheet missing(R"({"values": [["#level", "#number"], ["1_1", "1"]]})", "Cafe/Levels");
    EXPECT_TRUE(missing.rows.empty());
    EXPECT_EQ(reports.Errors().front(), "Cafe/Levels : Missing column \"#unlockBy\"");
    EXPECT_EQ(reports.Errors().size(), 6u);
}

}  // namespace
