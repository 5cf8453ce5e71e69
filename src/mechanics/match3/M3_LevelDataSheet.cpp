/*
 * Turns a sheet's text into the duel's tile grid, all within the constructor. SetLevelDataObject
 * sizes the grid from the level settings, and FillUpLevelData stores a parsed object for each cell
 * that falls inside it. The settings must therefore be filled before the object is built.
 */
#include "mechanics/match3/M3_LevelDataSheet.h"

#include <exception>

#include "content/ROOT_LevelSettings.h"
#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "mechanics/match3/M3_CONSTANTS.h"

namespace Match3 {

M3_LevelDataSheet::M3_LevelDataSheet(std::string_view text, std::string name, const Root::ROOT_LevelSettings* settings)
    : BoardLevelDataSheet(std::move(name)), settings_(settings) {
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's overrides.
    Read(text);
    // Skipped when the sheet is already invalid, so an earlier fault gets no second message. Width
    // 8 with height 0 is reported as "8x0".
    if (IsSheetValid && (BoardLevelData.width <= 0 || BoardLevelData.height <= 0))
        LogSheetError("The board has no size",
                      std::to_string(BoardLevelData.width) + "x" + std::to_string(BoardLevelData.height));
}

// A missing key and an unreadable value both give 0; present tells them apart, staying true for
// the unreadable one.
int M3_LevelDataSheet::SizeSetting(const std::string& key, bool& present) const {
    present = false;
    if (!settings_) return 0;
    const auto& values = settings_->Values();
    auto it = values.find(std::string_view(key));
    if (it == values.end()) return 0;
    present = true;
    int value = 0;
    if (!Root::SheetReader::TryParseInt(it->second, value)) {
        engine::Log::Error("Wrong value in " + key + ", should be int.");
        return 0;
    }
    return value;
}

void M3_LevelDataSheet::SetLevelDataObject() {
    bool widthPresent = false, heightPresent = false;
    const int width = SizeSetting(M3_CONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH_KEY, widthPresent);
    const int height = SizeSetting(M3_CONSTANTS::LEVEL_SETTINGS_BOARD_HIGHT_KEY, heightPresent);
    if (!widthPresent) LogSheetError("Missing level setting", M3_CONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH_KEY);
    if (!heightPresent) LogSheetError("Missing level setting", M3_CONSTANTS::LEVEL_SETTINGS_BOARD_HIGHT_KEY);
    // A negative size is as empty as 0.
    BoardLevelData.width = width > 0 ? width : 0;
    BoardLevelData.height = height > 0 ? height : 0;
    // One inner vector per column: a 7 by 9 board gets 7 vectors of 9 default cells.
    BoardLevelData.elements.assign(static_cast<size_t>(BoardLevelData.width),
                                   std::vector<Common::BoardLevelSheetObjectData>(static_cast<size_t>(BoardLevelData.height)));
}

void M3_LevelDataSheet::FillUpLevelData(std::string_view cell, int column, int row) {
    // Cells beyond the configured size are dropped: on a board 7 wide, column 7 is ignored.
    if (column < 0 || row < 0 || column >= BoardLevelData.width || row >= BoardLevelData.height) return;
    BoardLevelData.elements[static_cast<size_t>(column)][static_cast<size_t>(row)] = ParseLevelObjectData(cell);
}

M3_LevelSheetObjectData M3_LevelDataSheet::ParseLevelObjectData(std::string_view text) {
    try {
        // "Red (note)" becomes "Red"; without a "(" find gives npos and substr keeps the whole
        // text.
        return M3_LevelSheetObjectData(std::string(Root::SheetReader::Trimmed(text.substr(0, text.find('(')))));
    } catch (const std::exception& e) {
        Root::ROOT_DebugManager::PromptError("Couldn't parse level object data: " + std::string(text) + ": " + e.what());
        // A cell that fails to parse becomes a default object, so the rest of the grid is still
        // read.
        return M3_LevelSheetObjectData();
    }
}

const Common::BoardLevelSheetObjectData* M3_LevelDataSheet::At(int column, int row) const {
    if (column < 0 || row < 0 || column >= BoardLevelData.width || row >= BoardLevelData.height) return nullptr;
    return &BoardLevelData.elements[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

}  // namespace Match3
