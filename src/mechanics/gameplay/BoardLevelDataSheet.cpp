/*
 * Fills a board grid from the text of a level sheet. The header has to arrive before the data
 * rows, because SetColumnNames lets the subclass create the grid and its size, and AddRow measures
 * each row against that size.
 */
#include "mechanics/gameplay/BoardLevelDataSheet.h"

#include <exception>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"

namespace Common {

// Virtual calls made while this constructor runs reach this class's versions, so a subclass's
// SetLevelDataObject takes no part in this read.
BoardLevelDataSheet::BoardLevelDataSheet(std::string_view text, std::string name) : Sheet(std::move(name)) { Read(text); }

void BoardLevelDataSheet::Read(std::string_view text) { Root::SheetReader::LoadSheet(text, *this, false); }

void BoardLevelDataSheet::SetColumnNames(Root::SheetRow columnNames) {
    for (size_t i = 0; i < columnNames.size(); ++i) _columnsIx.push_back(static_cast<int>(i));
    SetLevelDataObject();
}

void BoardLevelDataSheet::AddRow(Root::SheetRow row) {
    // rowNumber counts the header as row 1: the data row it stands on is the board row above,
    // and once stepped it is this row's number in the spreadsheet.
    const int boardRow = rowNumber - 1;
    ++rowNumber;
    // Rows below the board are ignored but still counted; with height 2, the third data row has
    // boardRow 2 and stops here.
    if (boardRow >= BoardLevelData.height) return;
    for (int column = 0; column < BoardLevelData.width; ++column) {
        if (static_cast<size_t>(column) >= row.size()) {
            engine::Log::Info("_rowNumber: " + std::to_string(rowNumber));
            Root::ROOT_DebugManager::PromptError("Couldn't read LevelSheet row (" + std::to_string(rowNumber) +
                                                 "): the row has no cell for column " + std::to_string(column));
            // Cells already stored from a short row stay in the grid.
            return;
        }
        FillUpLevelData(row[static_cast<size_t>(column)], column, boardRow);
    }
}

void BoardLevelDataSheet::FillUpLevelData(std::string_view cell, int column, int row) {
    auto& grid = BoardLevelData.elements;
    if (row < 0 || static_cast<size_t>(row) >= grid.size() || column < 0 ||
        static_cast<size_t>(column) >= grid[static_cast<size_t>(row)].size())
        return;
    grid[static_cast<size_t>(row)][static_cast<size_t>(column)] = ParseLevelObjectData(cell);
}

BoardLevelSheetObjectData BoardLevelDataSheet::ParseLevelObjectData(std::string_view text) {
    // Without a parenthesis find returns npos and substr takes the whole text: "gem(3)" and "gem"
    // both give "gem".
    const size_t open = text.find('(');
    return BoardLevelSheetObjectData(std::string(text.substr(0, open)));
}

}  // namespace Common
