/*
 * Loads a table of balance texts per difficulty: the constructor runs the reader, which binds the
 * columns from the header and then adds the rows.
 */
#include "content/BalanceSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

BalanceSheet::BalanceSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this, false);
}

void BalanceSheet::SetColumnNames(SheetRow columnNames) {
    const SheetColumn columns[] = {
        {"#parameter", &_parameterIx}, {"#easy", &_easyIx}, {"#medium", &_mediumIx}, {"#hard", &_hardIx}};
    BindColumns(columnNames, columns);
}

void BalanceSheet::AddRow(SheetRow row) {
    // Counted before anything can throw, so a failed row still advances the number shown in
    // messages.
    ++rowNumber;
    try {
        BalanceSheetData data;
        data.parameter = Reduced(SheetReader::Cell(row, _parameterIx));
        data.easy = Reduced(SheetReader::Cell(row, _easyIx));
        data.medium = Reduced(SheetReader::Cell(row, _mediumIx));
        data.hard = Reduced(SheetReader::Cell(row, _hardIx));
        // A repeated parameter replaces the earlier row's values, so the last one wins.
        rows.insert_or_assign(data.parameter, data);
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError("Couldn't read BalanceSheet row (" + std::to_string(rowNumber) + "): " + e.what());
    }
}

}  // namespace Root
