#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/CustomFileWebRequest.h"
#include "content/Sheet.h"

namespace Root {

// A row that a table cannot read; its message goes into the table's row report.
class SheetRowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads sheet exports: {"values": [[column names], [cells]...]} or {"error": {"status": ...}}.
class SheetReader {
public:
    // Parses the text of a sheet file into targetSheet. Never throws. A text that is no export
    // (empty, not JSON, no "values" list) or an export without rows is reported as unreadable
    // under the sheet's name, and the sheet is marked invalid.
    static void LoadSheet(std::string_view sheet, Sheet& targetSheet, bool onlyWarnings = false);
    // A JSON object with a "values" array and no "error": what LoadSheet can take rows from.
    static bool IsSheetExport(std::string_view sheet);
    // As IsSheetExport, answered by readFrom when that table was just read from this text;
    // parses only without one. Spares a second parse at start-up.
    static bool IsSheetExport(std::string_view sheet, const Sheet* readFrom);

    // Starts reading <data folder>/<spreadSheetId>/<sheetName>.json. Sheets are always read from
    // the local files. An id or name that is not a plain file name is refused with a sheet
    // error; the request is then done at once with an empty text.
    static std::shared_ptr<CustomFileWebRequest> GetSheet(const std::string& spreadSheetId, const std::string& sheetName,
                                                          bool useCustomApi = false, bool forceOffline = false,
                                                          bool optional = false);
    static std::shared_ptr<CustomFileWebRequest> GetSheetRequestFromAssets(const std::string& document,
                                                                           const std::string& worksheet,
                                                                           bool useError = false);

    // The cell at ix, or "" when ix is outside the row.
    static std::string_view ValueOrNull(SheetRow list, int ix);
    // The cell at ix; throws SheetRowError when the column is missing.
    static std::string_view Cell(SheetRow row, int ix);
    // Without leading and trailing white space.
    static std::string Trim(std::string_view text);
    // As Trim, as a part of text.
    static std::string_view Trimmed(std::string_view text) {
        while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
        return text;
    }
    // Blank, tab, line break, carriage return, vertical tab or form feed.
    static bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    // Trimmed, every run of white space made one blank.
    static std::string ReduceWhiteSpaces(std::string_view myString);
    // The reduced cell split at blanks; empty for an empty cell.
    static std::vector<std::string> BuildArrayOfStrings(SheetRow row, int columnIndex);
    // The same words as parts of the text itself: split at every run of white space.
    static std::vector<std::string_view> Words(std::string_view text);
    static std::string SheetName(std::string_view docName, std::string_view sheetName);

    // Plain integer: optional surrounding white space and leading sign.
    static bool TryParseInt(std::string_view text, int& value);
    // As TryParseInt; throws SheetRowError naming the text when it is no integer.
    static int ParseInt(std::string_view text);
    // The part after the last "_" (the whole id without one), lower-cased, contains "d".
    static bool IsDebugLevel(std::string_view levelId);
    // Not empty, no path separator, no "..", no NUL: safe as one file or folder name.
    static bool IsPlainFileName(std::string_view name);

    // What an exhausted export leads to.
    static void ReloadSheet(const std::string& sheetName);
    static void TryToLog(const std::string& message);
    static void TryToLogSheetProblem(const std::string& sheet, const std::string& error, const std::string& value,
                                     bool asWarning);
};

}  // namespace Root
