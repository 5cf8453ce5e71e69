/*
 * Checks how Sheet::BindColumns turns a header row into column indexes. A case's header cells are
 * wrapped in an export without data rows, and SheetReader::LoadSheet hands them to BoundSheet,
 * which fills its indexes and keeps the leftovers. The test then compares indexes, errors,
 * validity and unclaimed headers. Reports is created before the load because the errors are logged
 * during it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "content/Sheet.h"
#include "content/SheetReader.h"

using namespace Root;
using content_test::Reports;

namespace {

// Binds one fixed table: "#a" required, "#b" or "#b2" (one index) required, "#c" required only
// when asked, "#d" optional. Unclaimed headers are kept.
class BoundSheet : public Sheet {
public:
    explicit BoundSheet(bool requireC) : Sheet("Doc/T"), requireC_(requireC) {}
    void SetColumnNames(SheetRow columnNames) override {
        // "#b" and "#b2" share one target, and only "#b" carries the requirement, so either header
        // satisfies it. The fourth value is the name an error shows in place of the header.
        const SheetColumn columns[] = {{"#a", &a, true}, {"#b", &b, true, "#b or b2"}, {"#b2", &b},
                                       {"#c", &c, requireC_}, {"#d", &d}};
        BindColumns(columnNames, columns, [this](int ix, std::string_view name) { unclaimed[ix] = std::string(name); });
    }
    void AddRow(SheetRow) override {}
    std::string ToString() const override { return "BoundSheet"; }
    // An index still at -1 means that the header has no such column.
    int a = -1, b = -1, c = -1, d = -1;
    std::map<int, std::string> unclaimed;

private:
    bool requireC_;
};

struct BindCase {
    const char* name;
    std::string header;  // JSON list of the header cells
    bool requireC;
    std::vector<int> indexes;  // a, b, c, d
    std::vector<std::string> errors;
    std::map<int, std::string> unclaimed;
};

class SheetColumnsTest : public ::testing::TestWithParam<BindCase> {};

TEST_P(SheetColumnsTest, FillsIndexesAndReportsMissingRequiredColumnsInTableOrder) {
    const BindCase& p = GetParam();
    Reports reports;
    BoundSheet sheet(p.requireC);
    SheetReader::LoadSheet(R"({"values": [)" + p.header + "]}", sheet);
    EXPECT_EQ((std::vector<int>{sheet.a, sheet.b, sheet.c, sheet.d}), p.indexes);
    EXPECT_EQ(reports.Errors(), p.errors);
    EXPECT_EQ(sheet.IsSheetValid, p.errors.empty());
    EXPECT_EQ(sheet.unclaimed, p.unclaimed);
}

// In LaterCellWins the header is "#b", "#a", "#b2", "#a": a moves from 1 to 3 and b from 0 to 2,
// because a later match overwrites an earlier one.
INSTANTIATE_TEST_SUITE_P(
    Headers, SheetColumnsTest,
    ::testing::Values(
        BindCase{"AllPresentAnyOrder", R"(["#d", "#c", "#b", "#a"])", true, {3, 2, 1, 0}, {}, {}},
        BindCase{"OptionalMayBeAbsent", R"(["#a", "#b"])", false, {0, 1, -1, -1}, {}, {}},
        BindCase{"AlternativeHeaderFillsTheSameIndex", R"(["#a", "#b2"])", false, {0, 1, -1, -1}, {}, {}},
        BindCase{"LaterCellWins", R"(["#b", "#a", "#b2", "#a"])", false, {3, 2, -1, -1}, {}, {}},
        BindCase{"ConditionallyRequired", R"(["#a", "#b"])", true, {0, 1, -1, -1}, {"Doc/T : Missing column \"#c\""}, {}},
        BindCase{"EachMissingInTableOrder",
                 R"(["#d"])",
                 true,
                 {-1, -1, -1, 0},
                 {"Doc/T : Missing column \"#a\"", "Doc/T : Missing column \"#b or b2\"", "Doc/T : Missing column \"#c\""},
                 {}},
        BindCase{"UnclaimedHeadersPassedOn", R"(["x", "#a", "#e", "#b"])", false, {1, 3, -1, -1}, {}, {{0, "x"}, {2, "#e"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
