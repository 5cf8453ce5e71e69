/*
 * Reads a merge level's grid and checks that it makes a playable board. The constructor runs Read,
 * during which SetLevelDataObject takes the size from the level settings and allocates unset
 * cells, and FillUpLevelData then parses each cell into its place. The counters gathered on the
 * way let the constructor report a grid without size or rows. ReportUnknownPieces is a separate
 * pass, run by the loader once the grid is valid.
 */
#include "mechanics/merge/MRG_LevelDataSheet.h"

#include <exception>

#include "content/ROOT_LevelSettings.h"
#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"

namespace Merge {

// The row's own length is checked as well as the row count, so any pair of ints may be passed. The
// pointer leads into elements and is lost when the grid is assigned again.
const MergeLevelDataSheetObjectData* MRG_LevelDataSheet::MergeBoardLevelData::At(int row, int column) const {
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= elements.size()) return nullptr;
    const auto& cells = elements[static_cast<size_t>(row)];
    if (static_cast<size_t>(column) >= cells.size() || !cells[static_cast<size_t>(column)]) return nullptr;
    return &*cells[static_cast<size_t>(column)];
}

MRG_LevelDataSheet::MRG_LevelDataSheet(std::string_view text, std::string name, const Root::ROOT_LevelSettings* settings)
    : BoardLevelDataSheet(std::move(name)), settings_(settings) {
    // Called from this constructor's body because the members are set up by then and virtual calls
    // reach the overrides below; in the base's constructor they would not.
    Read(text);
    // The reader reports a file it cannot read; a level without a size or without rows would
    // otherwise start with no board at all.
    if (!IsSheetValid) return;
    if (!sized_) LogSheetError("The grid has no data", "");
    else if (MergeLevelData.width <= 0 || MergeLevelData.height <= 0)
        LogSheetError("The board has no size", std::to_string(MergeLevelData.width) + "x" + std::to_string(MergeLevelData.height));
    else if (dataRows_ == 0) LogSheetError("The grid has no rows", "");
}

int MRG_LevelDataSheet::SizeSetting(const std::string& key, bool& present) const {
    const auto& values = settings_->Values();
    auto it = values.find(std::string_view(key));
    if (it == values.end()) {
        present = false;
        return 0;
    }
    int value = 0;
    // A value that is no int gives 0 but leaves present true. A width of "abc" is therefore not
    // reported as a missing setting; it ends as a board of width 0, which the constructor reports.
    if (!Root::SheetReader::TryParseInt(it->second, value)) {
        engine::Log::Info("Wrong value in " + key + ", should be int.");
        return 0;
    }
    return value;
}

void MRG_LevelDataSheet::SetLevelDataObject() {
    bool widthPresent = settings_ != nullptr, heightPresent = settings_ != nullptr;
    const int width = settings_ ? SizeSetting(Common::BoardCONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH, widthPresent) : 0;
    const int height = settings_ ? SizeSetting(Common::BoardCONSTANTS::LEVEL_SETTINGS_BOARD_HEIGHT, heightPresent) : 0;
    // Both settings are checked before returning, so a level lacking both gets both messages. Null
    // settings count as both missing.
    if (!widthPresent) LogSheetError("Missing level setting", Common::BoardCONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH);
    if (!heightPresent) LogSheetError("Missing level setting", Common::BoardCONSTANTS::LEVEL_SETTINGS_BOARD_HEIGHT);
    if (!widthPresent || !heightPresent) return;
    sized_ = true;
    // A negative size is as empty as 0.
    MergeLevelData.width = width > 0 ? width : 0;
    MergeLevelData.height = height > 0 ? height : 0;
    // The full grid must exist before the first cell arrives, because FillUpLevelData writes by
    // index and does not grow it. The clamping above also matters here: a negative int cast to
    // size_t would ask for an enormous vector.
    MergeLevelData.elements.assign(static_cast<size_t>(MergeLevelData.height),
                                   std::vector<std::optional<MergeLevelDataSheetObjectData>>(
                                       static_cast<size_t>(MergeLevelData.width)));
    BoardLevelData.width = MergeLevelData.width;
    BoardLevelData.height = MergeLevelData.height;
}

void MRG_LevelDataSheet::FillUpLevelData(std::string_view cell, int column, int row) {
    // Cells beyond the configured size are dropped. Without a size both limits are 0, so nothing
    // is stored or counted.
    if (row < 0 || column < 0 || row >= MergeLevelData.height || column >= MergeLevelData.width) return;
    // Each row is counted once, at its first cell, and only if it lies inside the board.
    if (column == 0) ++dataRows_;
    MergeLevelData.elements[static_cast<size_t>(row)][static_cast<size_t>(column)] = ParseLevelObjectData(cell);
}

// For example "A(3)" gives name "A" and lockLevel 3, "A(Rock)" gives a rocked "A", and "A(x)(2)"
// gives "A" with lockLevel 2. The Rock match is case-sensitive; other text that is no int gives
// lockLevel 0. A space before the parenthesis stays in the name.
MergeLevelDataSheetObjectData MRG_LevelDataSheet::ParseLevelObjectData(std::string_view text) {
    try {
        const size_t open = text.find('(');
        MergeLevelDataSheetObjectData data{std::string(text.substr(0, open))};
        if (open == std::string_view::npos) return data;
        std::string_view parameter = text.substr(text.rfind('(') + 1);
        while (!parameter.empty() && parameter.back() == ')') parameter.remove_suffix(1);
        if (parameter == ROCK_PARAMETER) {
            data.isRocked = true;
            return data;
        }
        int lock = 0;
        data.lockLevel = Root::SheetReader::TryParseInt(parameter, lock) ? lock : 0;
        return data;
    } catch (const std::exception& e) {
        Root::ROOT_DebugManager::PromptError("Couldn't parse level object data: " + std::string(text) + ": " + e.what());
        return MergeLevelDataSheetObjectData();
    }
}

int MRG_LevelDataSheet::ReportUnknownPieces(const MRG_PiecesSheet& pieces) const {
    int unknown = 0;
    for (int row = 0; row < MergeLevelData.height; ++row)
        for (int column = 0; column < MergeLevelData.width; ++column) {
            const MergeLevelDataSheetObjectData* cell = MergeLevelData.At(row, column);
            // Unset cells and cells with an empty name are skipped as intentionally without a
            // piece.
            if (!cell || cell->name.empty() || pieces.GetMergePiecesSheetDataById(cell->name)) continue;
            ++unknown;
            // The position is given as seen in the sheet, with the header as row 1: grid row 0,
            // column 0 is printed as row 2, column 1.
            Root::ROOT_DebugManager::LogSheetWarning(
                sheetName, "No piece has this id (row " + std::to_string(row + 2) + ", column " + std::to_string(column + 1) + ")",
                cell->name);
        }
    return unknown;
}

}  // namespace Merge
