/*
 * Parses a text table of objectives into records kept by name. The constructor hands the text and
 * this sheet to SheetReader. SetColumnNames has to run before AddRow: the column indexes start at
 * -1, and a row is refused while one of them is still negative.
 */
#include "framework/ROOT_ObjectiveSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"

namespace Root {

std::string ROOT_ObjectiveSheetData::ToString() const {
    return "name: " + name + ", displayName: " + displayName + ", descriptionWithoutParam: " + descriptionWithoutParam +
           ", descriptionWithParam: " + descriptionWithParam + ", ";
}

ROOT_ObjectiveSheet::ROOT_ObjectiveSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this, false);
}

void ROOT_ObjectiveSheet::SetColumnNames(SheetRow columnNames) {
    const SheetColumn columns[] = {{"#name", &nameIx_, true},
                                   {"#display_name", &displayNameIx_, true},
                                   {"#description_without_param", &withoutParamIx_, true},
                                   {"#description_with_param", &withParamIx_, true}};
    BindColumns(columnNames, columns);
}

void ROOT_ObjectiveSheet::AddRow(SheetRow row) {
    // Counted before the checks, so a refused row still takes its number and the messages stay in
    // step with the table.
    ++rowNumber;
    const int line = rowNumber;
    // All four cells are checked before anything is stored, so a bad row leaves the map untouched.
    // With indexes 0 to 3, a row of three cells stops at "the row has no cell 3".
    for (int ix : {nameIx_, displayNameIx_, withoutParamIx_, withParamIx_}) {
        if (ix < 0 || static_cast<size_t>(ix) >= row.size()) {
            const std::string reason = ix < 0 ? "a column is missing" : "the row has no cell " + std::to_string(ix);
            engine::Log::Info("ROOT_ObjectiveSheet row " + std::to_string(line));
            ROOT_DebugManager::PromptError(sheetName + ": cannot read row " + std::to_string(line) + ": " + reason);
            return;
        }
    }
    auto cell = [&row](int ix) { return SheetReader::ReduceWhiteSpaces(row[static_cast<size_t>(ix)]); };
    ROOT_ObjectiveSheetData data{cell(nameIx_), cell(displayNameIx_), cell(withoutParamIx_), cell(withParamIx_)};
    const std::string key = data.name;
    rows_[key] = std::move(data);
}

const ROOT_ObjectiveSheetData* ROOT_ObjectiveSheet::GetObjectiveByName(const std::string& name) const {
    auto it = rows_.find(name);
    // The pointer leads into rows_: adding other names keeps it valid, while a later row of the
    // same name changes the record behind it.
    return it == rows_.end() ? nullptr : &it->second;
}

}  // namespace Root
