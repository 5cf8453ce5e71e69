/*
 * Reads a level's critter table into a sorted set of object names. Loading happens inside the
 * constructor: the header row fixes the two column positions, then the data rows fill the set,
 * which stays unchanged afterwards.
 */
#include "mechanics/time_management/shell/TM_CritterSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "core/StringExtension.h"

namespace TimeManagement {

TM_CritterSheet::TM_CritterSheet(std::string_view text, const std::string& levelKey, std::string name)
    : Sheet(std::move(name)), _levelColumn("#" + levelKey) {
    // Runs in the body because the row methods need _levelColumn and the -1 indices already set; a
    // level key "L5" looks for column "#L5".
    Root::SheetReader::LoadSheet(text, *this, false);
}

void TM_CritterSheet::SetColumnNames(Root::SheetRow columnNames) {
    const Root::SheetColumn columns[] = {{"#object", &_objectIx}, {_levelColumn, &_levelIx}};
    BindColumns(columnNames, columns);
    // Reported with the sheet and its header row, never thrown: the level plays without critters.
    if (_objectIx < 0) Root::ROOT_DebugManager::PromptError("Column #object is missing! (" + sheetName + ", row 1)");
    if (_levelIx < 0)
        Root::ROOT_DebugManager::PromptWarning("Could not read Critter data for level: " + _levelColumn +
                                               ". Using default: all disabled. (" + sheetName +
                                               ", row 1)");
}

void TM_CritterSheet::AddRow(Root::SheetRow row) {
    // With either column unbound no row is taken, so the set stays empty.
    if (_objectIx < 0 || _levelIx < 0) return;
    const std::string object(Root::SheetReader::ValueOrNull(row, _objectIx));
    // The cell's content is not interpreted: "0" enables a critter just as "x" does.
    if (object.empty() || Root::StringExtension::IsBlank(Root::SheetReader::ValueOrNull(row, _levelIx))) return;
    _enabled.insert(object);
}

std::string TM_CritterSheet::ToString() const {
    std::string out;
    for (const std::string& name : _enabled) out += "Enabled '" + name + "'\n";
    return out;
}

}  // namespace TimeManagement
