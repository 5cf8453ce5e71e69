/*
 * Reads which order targets a level switches off or locks. The constructor stores the level's
 * column name and loads the text at once; the header row fixes the column indices, and each data
 * row then puts its object into one of two sets or neither. Callers read the public sets once
 * construction is done.
 */
#include "mechanics/time_management/shell/TM_OrderTargetsSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "core/StringExtension.h"

namespace TimeManagement {

TM_OrderTargetsSheet::TM_OrderTargetsSheet(std::string_view text, const std::string& levelKey, std::string sheetName)
    : Sheet(std::move(sheetName)), _levelColumn("#" + levelKey) {
    // Loading has to stay in the body: by then the column name and the -1 indices are initialised,
    // and the overrides depend on both.
    Root::SheetReader::LoadSheet(text, *this, false);
}

void TM_OrderTargetsSheet::SetColumnNames(Root::SheetRow columnNames) {
    const Root::SheetColumn columns[] = {{"#object", &_objectIx}, {_levelColumn, &_levelIx}};
    BindColumns(columnNames, columns);
    if (_levelIx < 0)
        Root::ROOT_DebugManager::PromptWarning("Could not read Order Target data for level: " + _levelColumn +
                                               ". Using default: all enabled. (" + sheetName +
                                               ", row 1)");
}

void TM_OrderTargetsSheet::AddRow(Root::SheetRow row) {
    // With either column absent each row is dropped, so both sets stay empty and no target is
    // disabled or locked.
    if (_objectIx < 0 || _levelIx < 0) return;
    const std::string object(Root::SheetReader::ValueOrNull(row, _objectIx));
    if (object.empty()) return;
    const std::string_view cell = Root::SheetReader::Trimmed(Root::SheetReader::ValueOrNull(row, _levelIx));
    // A cell of blanks only is trimmed to empty and disables the target. Text other than the two
    // lock letters leaves it enabled.
    if (cell.empty()) Disabled.insert(object);
    else if (cell == "l" || cell == "L") Locked.insert(object);
}

std::string TM_OrderTargetsSheet::ToString() const {
    std::string out;
    for (const std::string& name : Disabled) out += "Disabled '" + name + "'\n";
    for (const std::string& name : Locked) out += "Locked '" + name + "'\n";
    return out;
}

}  // namespace TimeManagement
