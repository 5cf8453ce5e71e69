/*
 * Reads one level's column of the soft-fail sheet into a map from item to value. The constructor
 * runs the reader, SetColumnNames finds the item and level columns, and AddRow stores the rows
 * where both cells are filled.
 */
#include "mechanics/merge/MRG_LevelSoftFailsSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Merge {

MRG_LevelSoftFailsSheet::MRG_LevelSoftFailsSheet(std::string_view text, const std::string& levelName, std::string name)
    : Sheet(std::move(name)), levelColumn_("#" + levelName) {
    Root::SheetReader::LoadSheet(text, *this, false);
}

void MRG_LevelSoftFailsSheet::SetColumnNames(Root::SheetRow columnNames) {
    // The level's column is its name with a leading "#", so level "A1" reads column "#A1".
    const Root::SheetColumn columns[] = {{"#item", &itemIx_}, {levelColumn_, &levelIx_}};
    BindColumns(columnNames, columns);
    if (itemIx_ < 0) Root::ROOT_DebugManager::PromptError("Column #item is missing! (" + sheetName + ")");
    else if (levelIx_ < 0)
        Root::ROOT_DebugManager::PromptWarning("Could not read LevelSoftFails data for level: " + levelColumn_ + " (" +
                                               sheetName + ")");
}

void MRG_LevelSoftFailsSheet::AddRow(Root::SheetRow row) {
    ++rowNumber;
    // Without both columns no row can be stored, so the sheet stays empty after the message from
    // SetColumnNames.
    if (itemIx_ < 0 || levelIx_ < 0) return;
    const std::string_view value = Root::SheetReader::Trimmed(Root::SheetReader::ValueOrNull(row, levelIx_));
    const std::string_view item = Root::SheetReader::Trimmed(Root::SheetReader::ValueOrNull(row, itemIx_));
    // A blank value means the item is not set for this level, so it gets no entry.
    if (value.empty() || item.empty()) return;
    // As in the level settings: a repeated item is reported and the first value stays.
    if (!values_.try_emplace(std::string(item), std::string(value)).second)
        Root::ROOT_DebugManager::PromptWarning("Repeated item in LevelSoftFails: " + std::string(item) + " for level: " +
                                               levelColumn_ + ". The first value stays.");
}

}  // namespace Merge
