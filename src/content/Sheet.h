#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Root {

// One row of a sheet file as its cells. The span lives only during the call that gets it; the
// views in it point into text the reading table owns and live as long as that table.
using SheetRow = std::span<const std::string_view>;

// A column a table reads: its header, the index it fills, and whether a sheet without it is
// broken. Several entries may share one index (alternative headers); the required one reports.
struct SheetColumn {
    std::string_view name;
    int* index;
    bool required = false;
    // The name in the missing-column report, when it differs from the header.
    std::string_view reportAs = {};
};

// Base of every data table read from a sheet export. A table prepares its column indexes and
// row store, then has the text parsed into itself (SheetReader::LoadSheet), so its own
// SetColumnNames and AddRow receive the rows. The table keeps its own copy of the file's text
// (or of its cells) and its cells are views into it, not strings; the text it was read from
// may go. Tables are neither copied nor moved, so those views never point into another table.
class Sheet {
public:
    explicit Sheet(std::string name) : sheetName(std::move(name)) {}
    virtual ~Sheet() = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // Receives row 0 once, before any data row.
    virtual void SetColumnNames(SheetRow columnNames) = 0;
    // Told how many data rows follow, before the first AddRow, so a table can make room once.
    virtual void ExpectRows(size_t /*count*/) {}
    // Receives each data row in order, padded to the longest row of the file.
    virtual void AddRow(SheetRow row) = 0;
    // The table's text form, for debugging.
    virtual std::string ToString() const = 0;

    // Each header cell sets the index of every column of that name (a later cell wins); then
    // each required column left at -1 is reported as "Missing column", in table order. Header
    // cells no column claims go to unclaimed.
    void BindColumns(SheetRow columnNames, std::span<const SheetColumn> columns,
                     const std::function<void(int, std::string_view)>& unclaimed = {});

    // Reports through the logging facade and marks the sheet invalid.
    void LogSheetError(const std::string& text, const std::string& value);
    // "sheetName - msg" as a warning.
    void LogWarning(const std::string& msg) const;

    // The reader's only: the text of one read (the file's, or its cells'), and texts of single
    // cells, for the table to own as long as it lives. A later read's text joins the earlier
    // ones, which stay.
    void KeepText(std::unique_ptr<char[]> text);
    void KeepTexts(std::list<std::string>& texts) { keptTexts_.splice(keptTexts_.end(), texts); }

    // The cell as SheetReader::ReduceWhiteSpaces makes it, as a view that lives as long as the
    // table: a part of the cell when trimming is all it takes (the usual case), else a text
    // kept by the table. cell must be a view of this table's cells (a row's cell, or "").
    std::string_view Reduced(std::string_view cell);

    // The display name used in every message about the sheet.
    std::string sheetName;
    // While a row is read, its number as the spreadsheet shows it (the header is row 1).
    int rowNumber = 1;
    bool IsSheetValid = true;
    // Set by the reader when the text had a "values" array and no "error" (as
    // SheetReader::IsSheetExport), so callers need not parse the text again to know.
    bool ReadFromExport = false;

private:
    std::unique_ptr<char[]> text_;                      // the last read's text
    std::vector<std::unique_ptr<char[]>> earlierTexts_;  // moved here whole: the blocks stay where they are
    std::list<std::string> keptTexts_;                   // nodes never move, so views of them hold
};

}  // namespace Root
