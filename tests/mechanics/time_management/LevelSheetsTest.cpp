/*
 * Feeds small hand-written tables to the level sheets and checks what each makes of the column of
 * the level being played. Export turns rows of cells into the JSON text a sheet parses, and the
 * level key handed over with it, such as "5" or "5_d", picks the column headed "#5" or "#5_d".
 * Content warnings and errors are read back through Reports, which has to exist before the sheet
 * is built, because the constructor does the parsing and reporting. Tests that expect console
 * errors also create a DebugMode before both.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/core/World.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "mechanics/time_management/shell/TM_CritterSheet.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TM_OrderTargetsSheet.h"
#include "mechanics/time_management/shell/TM_OrdersSheet.h"

using namespace TimeManagement;
using content_test::Reports;

namespace {

// A sheet export of one header row and the given rows.
std::string Export(const std::vector<std::vector<std::string>>& rows) {
    // Writes the JSON by hand: {{"a","b"},{"c"}} becomes {"values": [["a","b"],["c"]]}. Only
    // quotes and newlines are escaped, so a cell must not hold a backslash or another control
    // character, which would go into the text raw.
    std::string out = R"({"values": [)";
    for (size_t r = 0; r < rows.size(); ++r) {
        out += r ? ",[" : "[";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            out += c ? ",\"" : "\"";
            for (char ch : rows[r][c]) {
                if (ch == '\n') out += "\\n";
                else if (ch == '"') out += "\\\"";
                else out += ch;
            }
            out += "\"";
        }
        out += "]";
    }
    return out + "]}";
}

// The base weights of the group's members, by member.
std::map<std::string, float> BaseWeights(const Root::ChanceSheet& sheet, const std::string& group) {
    // An unknown group gives an empty map, which callers catch by comparing sizes. Each member is
    // keyed by the first name GetAll yields, so two members with the same first name collapse into
    // one entry, and a member yielding no name makes at(0) throw.
    std::map<std::string, float> out;
    auto found = sheet.macros.find(group);
    if (found == sheet.macros.end()) return out;
    for (auto& member : found->second->Members()) {
        std::vector<std::string> names;
        member->GetAll(names);
        out[names.at(0)] = member->BaseWeight;
    }
    return out;
}

// Debug errors reach the console only in debug mode: the tests switch it on.
// A world of the test's own in debug mode: the switch is a world's, and the facade reports only
// in debug mode.
class DebugMode {
public:
    // Members are built before the constructor body runs, so world_ already exists when the switch
    // is reached.
    DebugMode() { Root::Reach<Root::Switches>().DebugMode(true); }

private:
    engine::World world_;
};

// The key is whatever follows the first underscore, kept as text: "3_05" gives "05", not "5". The
// part before it must be a number, and one suffix of letters may follow the level, so "x_5",
// "3_5_d2" and "3_5_d_e" all give the empty string.
TEST(TmLevelSheets, LevelKeyOfALevelId) {
    const std::pair<const char*, const char*> cases[] = {
        {"3_5", "5"},   {"3_5_d", "5_d"}, {"3_05", "05"}, {"12_3_AB", "3_AB"}, {"x_5", ""},
        {"3_5_", ""},   {"3_5_d2", ""},   {"3", ""},      {"", ""},            {"3_5_d_e", ""}};
    for (auto [id, key] : cases) EXPECT_EQ(Mechanics::BaseLevelManager::LevelKey(id), key) << id;
}

TEST(TmLevelSheets, OrdersLevelCellGrammar) {
    struct Case {
        // The text of tea's cell in the level column; tea is the only item, so each expected group
        // has it as its single member.
        const char* cell;
        std::map<std::string, std::map<std::string, float>> groups;  // group -> item -> base weight
        bool disabled;
    } cases[] = {
        // A bare number names no group and is skipped; "%" divides by 100, "*" only separates.
        {"2 a 50%*b c", {{"a", {{"tea", 1}}}, {"b", {{"tea", 0.5f}}}, {"c", {{"tea", 1}}}}, false},
        {"25%vip", {{"vip", {{"tea", 0.25f}}}}, false},
        {"2*regular", {{"regular", {{"tea", 2}}}}, false},
        {"3.5*x\n.5y", {{"x", {{"tea", 3.5f}}}, {"y", {{"tea", 0.5f}}}}, false},
        {"  a   b  ", {{"a", {{"tea", 1}}}, {"b", {{"tea", 1}}}}, false},
        {"", {}, true},
        {"   ", {}, true},
    };
    for (const Case& c : cases) {
        // Made anew for each cell, so a warning caused by one case is not counted against the
        // next.
        Reports reports;
        TM_OrdersSheet sheet(Export({{"#object", "#arg", "#5"}, {"tea", "", c.cell}}), "5", "Doc(3_5)/Orders");
        EXPECT_EQ(sheet.Disabled.contains("tea"), c.disabled) << c.cell;
        for (const auto& [group, members] : c.groups) {
            const auto weights = BaseWeights(sheet, group);
            // Stops the test here if the group is missing, since at() below would throw on an
            // empty map.
            ASSERT_EQ(weights.size(), members.size()) << c.cell << " " << group;
            for (const auto& [item, weight] : members) EXPECT_FLOAT_EQ(weights.at(item), weight) << c.cell << " " << group;
        }
        // Catches groups that should not exist: in "2 a 50%*b c" the lone 2 is dropped, leaving
        // exactly a, b and c.
        EXPECT_EQ(sheet.macros.size(), c.groups.size()) << c.cell;
        EXPECT_TRUE(reports.Warnings().empty()) << c.cell;
    }
}

TEST(TmLevelSheets, OrdersPointsHoldInEveryLevelAndBadOnesAreReported) {
    DebugMode debug;
    Reports reports;
    TM_OrdersSheet sheet(Export({{"#object", "#arg", "#points", "#5"},
                                 {"cake", "", " 30 ", ""},
                                 {"tea", "", "-4", "a"},
                                 {"pie", "", "3.5", "a"},
                                 {"jam", "", "", "a"},
                                 {"cake", "", "99", "b"}}),
                         "5", "Doc(3_5)/Orders");
    // The first cake row has a blank level cell and the second names b, yet the item still counts
    // as disabled.
    EXPECT_TRUE(sheet.Disabled.contains("cake"));
    EXPECT_EQ(sheet.GetPointsForItem("cake"), 30);  // disabled here, its points stay; the first row's value wins
    EXPECT_EQ(sheet.GetPointsForItem("tea"), -4);
    // Without points (or with unreadable ones) and without a balance manager: 0.
    EXPECT_EQ(sheet.GetPointsForItem("pie"), 0);
    EXPECT_EQ(sheet.GetPointsForItem("jam"), 0);
    // The unreadable value is not stored at all, so the 0 above is the fallback and not a parsed
    // number.
    EXPECT_FALSE(sheet.pointsForObject.contains("pie"));
    const auto errors = reports.Console(engine::LogLevel::Error);
    // Only "3.5" is reported, because points must be whole numbers. Jam's empty cell is silent,
    // and " 30 " is read after trimming.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Couldn't parse value 3.5 in Orders Sheet (row with object pie)");
}

TEST(TmLevelSheets, CustomerValuesReadEitherDecimalMark) {
    DebugMode debug;
    Reports reports;
    TM_CustomerSheet sheet(Export({{"#object", "#arg", "#satisfactionDropSpeed", "#thinkingTime", "#5_d"},
                                   {"anna", "", "0,5", "1.25", "regular"},
                                   {"bert", "", " 2 ", "", ""},
                                   {"carl", "", "fast", "1,5e1", "regular"},
                                   {"dora", "", "", "", "vip"}}),
                           "5_d", "Doc(3_5_d)/Customers");
    const struct {
        const char* customer;
        bool hasSpeed;
        float speed;
        bool hasThinking;
        float thinking;
    } cases[] = {{"anna", true, 0.5f, true, 1.25f},
                 {"bert", true, 2.0f, false, 0},
                 {"carl", false, 0, true, 15.0f},
                 {"dora", false, 0, false, 0},
                 {"nobody", false, 0, false, 0}};
    for (const auto& c : cases) {
        // Starts at -1 so that the expected 0 of a failed lookup shows that the call itself wrote
        // the zero.
        float value = -1;
        EXPECT_EQ(sheet.TryGetSatisfactionDropSpeed(c.customer, value), c.hasSpeed) << c.customer;
        EXPECT_FLOAT_EQ(value, c.speed) << c.customer;
        // Reset, because the speed lookup has just overwritten it.
        value = -1;
        EXPECT_EQ(sheet.TryGetThinkingTime(c.customer, value), c.hasThinking) << c.customer;
        EXPECT_FLOAT_EQ(value, c.thinking) << c.customer;
    }
    // Bert's blank level cell disables him, although his speed of 2 was still read from the same
    // row.
    EXPECT_TRUE(sheet.Disabled.contains("bert"));
    // Carl stays in the group: an unreadable speed costs him that value, not his row. His thinking
    // time "1,5e1" is read as 15.
    EXPECT_EQ(sheet.GetAll("regular"), (std::vector<std::string>{"anna", "carl"}));
    EXPECT_EQ(reports.Console(engine::LogLevel::Error),
              std::vector<std::string>{"Couldn't parse value fast in Customers Sheet (row with object carl)"});
}

// After trimming, a blank cell disables the target and a single l in either case locks it. Other
// text, even "ll", leaves it enabled.
TEST(TmLevelSheets, OrderTargetCells) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "disabled"}, {"  ", "disabled"}, {"l", "locked"},  {"L", "locked"},
        {" l ", "locked"}, {"x", "enabled"},  {"ll", "enabled"}, {"1", "enabled"}};
    for (auto [cell, state] : cases) {
        Reports reports;
        // The "#4" cell always holds "l", so reading that column in place of "#5_d" would show up
        // as "locked" in the other cases.
        TM_OrderTargetsSheet sheet(Export({{"#object", "#4", "#5_d"}, {"table_1", "l", cell}}), "5_d", "Doc(3_5_d)/OrderTargets");
        const std::string got = sheet.Disabled.contains("table_1") ? "disabled"
                                : sheet.Locked.contains("table_1") ? "locked"
                                                                   : "enabled";
        EXPECT_EQ(got, state) << "'" << cell << "'";
        EXPECT_TRUE(reports.Warnings().empty());
    }
}

// The level column stands before "#object" here, so columns must be found by their header and not
// by position. A blank cell leaves the critter off, and the row with "yes" but no name is skipped
// without a report.
TEST(TmLevelSheets, CritterCells) {
    Reports reports;
    TM_CritterSheet sheet(Export({{"#5", "#object"}, {"x", "cat"}, {"   ", "dog"}, {"", "owl"}, {"yes", ""}, {" 1 ", "fox"}}), "5",
                          "Doc(3_5)/Critters");
    EXPECT_EQ(sheet.Enabled(), (std::set<std::string>{"cat", "fox"}));
    EXPECT_TRUE(reports.Warnings().empty());
    EXPECT_TRUE(reports.Errors().empty());
}

// A table without the level's column still gives a sheet the level can play with, and says
// which sheet lacked it.
TEST(TmLevelSheets, AMissingLevelColumnIsReportedAndDefaultsHold) {
    Reports reports;
    TM_OrdersSheet orders(Export({{"#object", "#arg", "#4"}, {"tea", "", "a"}}), "5", "Doc(3_5)/Orders");
    // With no groups to look in, the name asked for comes back as it is.
    EXPECT_EQ(orders.GetRandom("a"), "a");
    EXPECT_TRUE(orders.Disabled.empty());
    TM_CustomerSheet customers(Export({{"#object", "#4"}, {"anna", "a"}}), "5", "Doc(3_5)/Customers");
    EXPECT_EQ(customers.GetAll("a"), std::vector<std::string>{"a"});
    TM_OrderTargetsSheet targets(Export({{"#object", "#4"}, {"table_1", ""}}), "5", "Doc(3_5)/OrderTargets");
    EXPECT_TRUE(targets.Disabled.empty());
    TM_CritterSheet critters(Export({{"#object", "#4"}, {"cat", "x"}}), "5", "Doc(3_5)/Critters");
    // The default is the reverse of the order targets': with no column for the level no critter is
    // on, and the "x" under "#4" does not count.
    EXPECT_TRUE(critters.Enabled().empty());
    // The warnings are compared in the order in which the four sheets were built above.
    EXPECT_EQ(reports.Warnings(),
              (std::vector<std::string>{
                  "Could not read Doc(3_5)/Orders. Groups will not work, only direct names!",
                  "Could not read Doc(3_5)/Customers. Groups will not work, only direct names!",
                  "Could not read Order Target data for level: #5. Using default: all enabled. (Doc(3_5)/OrderTargets, row 1)",
                  "Could not read Critter data for level: #5. Using default: all disabled. (Doc(3_5)/Critters, row 1)"}));

    // Drops the four warnings and anything else gathered so far, so that the next check sees the
    // last sheet alone.
    reports.Clear();
    TM_CritterSheet noObject(Export({{"#name", "#5"}, {"cat", "x"}}), "5", "Doc(3_5)/Critters");
    EXPECT_TRUE(noObject.Enabled().empty());
    EXPECT_EQ(reports.Errors(), std::vector<std::string>{"Column #object is missing! (Doc(3_5)/Critters, row 1)"});
}

TEST(TmLevelSheets, AnUnreadableWeightSkipsOnlyItsRow) {
    Reports reports;
    TM_OrdersSheet sheet(Export({{"#object", "#5"}, {"tea", "a"}, {"cake", "2*a .b"}, {"pie", "a ."}, {"jam", "a"}}), "5",
                         "Doc(3_5)/Orders");
    // Cake is left out although "2*a" in its cell is readable: one malformed weight discards the
    // whole row. Rows are counted from 1 with the header included, so cake is row 3 and pie row 4.
    EXPECT_EQ(sheet.GetAll("a"), (std::vector<std::string>{"tea", "jam"}));
    EXPECT_EQ(reports.Warnings(),
              (std::vector<std::string>{"Couldn't read Doc(3_5)/Orders row (3): malformed weight in \".b\" of cake",
                                        "Couldn't read Doc(3_5)/Orders row (4): malformed weight in \".\" of pie"}));
}

// Level columns stand in level order after "#arg": an item is new in the first level whose
// cell names it, and only there.
TEST(TmLevelSheets, NewItemsFollowTheLevelColumns) {
    // Cake differs from tea only in its filled "#arg" cell, and that keeps it from being new at
    // level 3, where tea is. Pie is named from level 1 on, so it is new there and nowhere later.
    const std::vector<std::vector<std::string>> rows = {
        {"#object", "#arg", "#1", "#2", "#3", "#4"}, {"tea", "", "", "", "a", "a"}, {"cake", "x", "", "", "a", "a"},
        {"pie", "", "a", "a", "a", "a"}};
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"1", {"pie"}}, {"2", {}}, {"3", {"tea"}}, {"4", {}}};
    for (const auto& [level, expected] : cases) {
        TM_OrdersSheet sheet(Export(rows), level, "Orders");
        EXPECT_EQ(sheet.NewItems, expected) << level;
    }
    // "#arg" after the level column: every row that joined a group is new.
    TM_OrdersSheet argAfter(Export({{"#object", "#7", "#arg"}, {"tea", "a", "x"}, {"cake", "", ""}}), "7", "Orders");
    EXPECT_EQ(argAfter.NewItems, std::set<std::string>{});  // level column is the second column
    TM_OrdersSheet argLater(Export({{"#object", "#6", "#7", "#arg"}, {"tea", "a", "a", "x"}, {"cake", "", "", ""}}), "7",
                            "Orders");
    // Tea counts as new although "#6" already names it; cake has blank cells, joins no group and
    // stays out.
    EXPECT_EQ(argLater.NewItems, std::set<std::string>{"tea"});
}

}  // namespace
