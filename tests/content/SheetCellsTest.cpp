#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/SheetCells.h"
#include "content/SheetReader.h"

using namespace Root;

namespace {

// Filled by the reader from a text that dies before the cells are read.
std::unique_ptr<SheetCells> ReadCells() {
    class Table : public Sheet {
    public:
        Table() : Sheet("Doc/C") {}
        void SetColumnNames(SheetRow columnNames) override { cells.AddRow(columnNames); }
        void AddRow(SheetRow row) override { cells.AddRow(row); }
        std::string ToString() const override { return "Table"; }
        SheetCells cells;
    };
    auto text = std::make_unique<std::string>(R"({"values": [["#id", "#value"], ["a", "caf\u00e9 \"x\""], [7], ["", "long enough to leave any small-string buffer"]]})");
    Table table;
    SheetReader::LoadSheet(*text, table);
    text.reset();
    return std::make_unique<SheetCells>(table.cells);
}

void ExpectSampleCells(const SheetCells& cells) {
    ASSERT_EQ(cells.Rows(), 4u);
    EXPECT_EQ(cells.Row(0), (std::vector<std::string_view>{"#id", "#value"}));
    EXPECT_EQ(cells.Row(1), (std::vector<std::string_view>{"a", "caf\xc3\xa9 \"x\""}));
    EXPECT_EQ(cells.Row(2), (std::vector<std::string_view>{"7", ""}));  // padded to the longest row
    EXPECT_EQ(cells.Cell(3, 0), "");
    EXPECT_EQ(cells.Cell(3, 1), "long enough to leave any small-string buffer");
    // Outside the row or the store reads as empty.
    EXPECT_EQ(cells.Cell(1, 2), "");
    EXPECT_EQ(cells.Cell(4, 0), "");
    EXPECT_EQ(cells.Columns(4), 0u);
}

TEST(SheetCells, KeepTheirTextAfterTheSourceTextIsGone) { ExpectSampleCells(*ReadCells()); }

// Each copy or move reads its own buffer: the source is destroyed before the cells are read.
TEST(SheetCells, CopiesAndMovesOutliveTheirSource) {
    auto source = ReadCells();
    SheetCells copied(*source);
    SheetCells assigned;
    assigned = *source;
    auto moveSource = ReadCells();
    SheetCells moved(std::move(*moveSource));
    auto moveAssignSource = ReadCells();
    SheetCells moveAssigned;
    moveAssigned = std::move(*moveAssignSource);
    source.reset();
    moveSource.reset();
    moveAssignSource.reset();
    for (const SheetCells* cells : {&copied, &assigned, &moved, &moveAssigned}) ExpectSampleCells(*cells);
}

}  // namespace
