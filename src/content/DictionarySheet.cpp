/*
 * Turns a table of two columns into an ordered map from id to value. SetColumnNames finds the two
 * column indexes, and AddRow depends on them for its cells.
 */
#include "content/DictionarySheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

DictionarySheet::DictionarySheet(std::string_view text, std::string name) : Sheet(std::move(name)) { Parse(text); }

void DictionarySheet::Parse(std::string_view text) {
    SheetReader::LoadSheet(text, *this, false);
    if (rows.empty()) LogWarning(" is empty.");
}

void DictionarySheet::SetColumnNames(SheetRow columnNames) {
    const SheetColumn columns[] = {{"#id", &_idIx, true}, {"#value", &_valueIx, true}};
    BindColumns(columnNames, columns);
}

void DictionarySheet::AddRow(SheetRow row) {
    // Counted before the cells are read, so a failing row is reported under its own number.
    ++rowNumber;
    try {
        // A repeated id takes the later value.
        rows.insert_or_assign(SheetReader::Cell(row, _idIx), SheetReader::Cell(row, _valueIx));
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError("Couldn't read Sheet row " + std::to_string(rowNumber) + "): " + e.what());
    }
}

}  // namespace Root
