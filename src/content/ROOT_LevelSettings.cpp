/*
 * Reads one level's settings out of a sheet that holds a column per level. The constructor runs
 * the whole load, handing itself to the sheet reader. SetColumnNames has to find both columns
 * before AddRow can store anything.
 */
#include "content/ROOT_LevelSettings.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

// Level columns carry a leading #, so the id "a1" looks for the column "#a1".
ROOT_LevelSettings::ROOT_LevelSettings(std::string_view text, const std::string& levelId, std::string name)
    : Sheet(std::move(name)), _levelId("#" + levelId) {
    SheetReader::LoadSheet(text, *this, false);
}

void ROOT_LevelSettings::SetColumnNames(SheetRow columnNames) {
    const SheetColumn columns[] = {{"#object", &_objectIx}, {_levelId, &_macrosIx}};
    BindColumns(columnNames, columns);
    if (_objectIx < 0) ROOT_DebugManager::PromptError("Column #object is missing!");
    if (_macrosIx < 0) ROOT_DebugManager::PromptWarning("Could not read LevelSettings data for level: " + _levelId);
}

void ROOT_LevelSettings::AddRow(SheetRow row) {
    // With either column missing every row is ignored and Values stays empty.
    if (_objectIx < 0 || _macrosIx < 0) return;
    const std::string_view value = SheetReader::Trimmed(SheetReader::ValueOrNull(row, _macrosIx));
    // A blank cell makes no entry, so a later row may still set the same object.
    if (value.empty()) return;
    const std::string_view object = SheetReader::ValueOrNull(row, _objectIx);
    // A repeated object is reported and skipped, so the settings after it still count.
    if (!_values.try_emplace(object, value).second)
        ROOT_DebugManager::PromptWarning("Repeated object in LevelSettings: " + std::string(object) + " for level: " + _levelId +
                                         ". The first value stays.");
}

}  // namespace Root
