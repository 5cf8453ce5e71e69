#include "content/SheetReader.h"

#include <simdjson.h>

#include <algorithm>
#include <list>
#include <memory>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace Root {

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The parser is reused between sheets; a nested read (a table reading another sheet while it
// is being filled) gets its own, since a parse invalidates the previous document.
int& ParserDepth() {
    static thread_local int depth = 0;
    return depth;
}

simdjson::dom::parser& SharedParser() {
    static thread_local simdjson::dom::parser parser;
    return parser;
}

// Cell views and where each row ends among them, reused between sheets like the parser.
struct Scratch {
    std::vector<std::string_view> cells;
    std::vector<size_t> rowEnds;
    std::list<std::string> owned;  // text forms of cells that are no strings; no allocation while empty
    void Clear() {
        cells.clear();
        rowEnds.clear();
        owned.clear();
    }
};

Scratch& SharedScratch() {
    static thread_local Scratch scratch;
    return scratch;
}

class ParserLease {
public:
    ParserLease() {
        if (ParserDepth()++ > 0) own_ = std::make_unique<Own>();
        Work().Clear();
    }
    ~ParserLease() { --ParserDepth(); }
    ParserLease(const ParserLease&) = delete;
    ParserLease& operator=(const ParserLease&) = delete;
    simdjson::dom::parser& Get() { return own_ ? own_->parser : SharedParser(); }
    Scratch& Work() { return own_ ? own_->scratch : SharedScratch(); }

private:
    struct Own {
        simdjson::dom::parser parser;
        Scratch scratch;
    };
    std::unique_ptr<Own> own_;
};

// Cells of another JSON kind are used by their text form.
std::string_view CellText(simdjson::dom::element cell, std::list<std::string>& owned) {
    std::string_view text;
    if (cell.get_string().get(text) == simdjson::SUCCESS) return text;
    owned.push_back(simdjson::to_string(cell));
    return owned.back();
}

}  // namespace

void SheetReader::LoadSheet(std::string_view sheet, Sheet& targetSheet, bool onlyWarnings) {
    targetSheet.ReadFromExport = false;
    ParserLease lease;
    // A missing file reads as an empty text; either way the sheet is named, never its text.
    const auto unreadable = [&](const std::string& why) {
        TryToLogSheetProblem(targetSheet.sheetName, "Sheet cannot be read: " + why, "", onlyWarnings);
        targetSheet.IsSheetValid = false;
    };
    if (sheet.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos) return unreadable("the export is empty");
    simdjson::dom::element doc;
    if (lease.Get().parse(sheet.data(), sheet.size()).get(doc) != simdjson::SUCCESS) return unreadable("the export is not JSON");
    if (!doc.is_object()) return unreadable("the export is not a JSON object");
    simdjson::dom::object root = doc.get_object().value_unsafe();

    simdjson::dom::element error;
    if (root["error"].get(error) == simdjson::SUCCESS) {
        std::string_view status;
        const bool hasStatus = error.is_object() && error["status"].get_string().get(status) == simdjson::SUCCESS;
        std::string value;
        if (hasStatus && status == "RESOURCE_EXHAUSTED") {
            ReloadSheet(targetSheet.sheetName);
            return;
        }
        if (hasStatus && status == "INVALID_ARGUMENT") value = "Unknown spreadsheet ID or missing sheet.";
        else if (hasStatus && status == "PERMISSION_DENIED") value = "Sheet is not public. Set sheet as available to everyone with link.";
        else if (hasStatus) value = std::string(status);
        TryToLogSheetProblem(targetSheet.sheetName, "Error reading sheet", value, onlyWarnings);
        return;
    }

    try {
        simdjson::dom::element values;
        if (root["values"].get(values) != simdjson::SUCCESS) throw SheetRowError("The member \"values\" is missing.");
        simdjson::dom::array rows;
        if (values.get_array().get(rows) != simdjson::SUCCESS) return unreadable("\"values\" is not a list");
        targetSheet.ReadFromExport = true;
        // Without even a header row no table could say which columns it misses.
        if (rows.size() == 0) return unreadable("the export has no rows");

        Scratch& work = lease.Work();
        // One pass: cells laid end to end (the scratch keeps its room between sheets), each row's
        // end kept in storage sized from the row count the document already holds.
        std::vector<std::string_view>& cells = work.cells;
        std::vector<size_t>& ends = work.rowEnds;
        size_t rowCount = rows.size();
        ends.resize(rowCount);
        size_t longest = 0;
        size_t rowIndex = 0;
        // A row that is not an array ends the reading there; the rows before it stay.
        std::string stoppedAt;
        for (simdjson::dom::element row : rows) {
            simdjson::dom::array rowCells;
            if (row.get_array().get(rowCells) != simdjson::SUCCESS) {
                stoppedAt = "Row " + std::to_string(rowIndex + 1) + " is not an array.";
                if (rowIndex == 0) throw SheetRowError(stoppedAt);
                rowCount = rowIndex;
                break;
            }
            size_t n = 0;
            for (simdjson::dom::element cell : rowCells) {
                cells.push_back(CellText(cell, work.owned));
                ++n;
            }
            longest = std::max(longest, n);
            ends[rowIndex++] = cells.size();
        }
        const size_t total = cells.size();
        // Short data rows are padded in a slot after the cells, copied in only for them.
        cells.resize(total + longest);

        const auto reportStop = [&] {
            if (!stoppedAt.empty()) TryToLogSheetProblem(targetSheet.sheetName, "Sheet is empty. " + stoppedAt, "", false);
        };
        targetSheet.SetColumnNames(SheetRow(cells.data(), ends[0]));
        // Tested once: an error reported while rows are added does not stop the rest.
        if (!targetSheet.IsSheetValid) return reportStop();
        targetSheet.ExpectRows(rowCount - 1);
        std::string_view* pad = cells.data() + total;
        for (size_t r = 1; r < rowCount; ++r) {
            const size_t begin = ends[r - 1];
            const size_t n = ends[r] - begin;
            if (n == longest) {
                targetSheet.AddRow(SheetRow(cells.data() + begin, n));
                continue;
            }
            std::copy_n(cells.data() + begin, n, pad);
            std::fill(pad + n, pad + longest, std::string_view());
            targetSheet.AddRow(SheetRow(pad, longest));
        }
        reportStop();
    } catch (const std::exception& e) {
        TryToLogSheetProblem(targetSheet.sheetName, std::string("Sheet is empty. ") + e.what(), "", false);
    }
}

bool SheetReader::IsSheetExport(std::string_view sheet) {
    if (sheet.empty()) return false;  // an empty view may hold no pointer, which simdjson copies from
    ParserLease lease;
    simdjson::dom::element doc;
    if (lease.Get().parse(sheet.data(), sheet.size()).get(doc) != simdjson::SUCCESS || !doc.is_object()) return false;
    simdjson::dom::element member;
    if (doc["error"].get(member) == simdjson::SUCCESS) return false;
    return doc["values"].get(member) == simdjson::SUCCESS && member.is_array();
}

bool SheetReader::IsSheetExport(std::string_view sheet, const Sheet* readFrom) {
    return readFrom ? readFrom->ReadFromExport : IsSheetExport(sheet);
}

bool SheetReader::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find_first_of(std::string_view("/\\\0:", 4)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

std::shared_ptr<CustomFileWebRequest> SheetReader::GetSheet(const std::string& spreadSheetId, const std::string& sheetName,
                                                            bool /*useCustomApi*/, bool forceOffline, bool /*optional*/) {
    if (CONSTANTS::IF_ONLINE_MODE() && !forceOffline)
        ROOT_DebugManager::LogWarning(
            "Trying to load online sheets, but online sheets are not allowed through Scripting Define Symbols. Using "
            "offline sheets instead.");
    return GetSheetRequestFromAssets(spreadSheetId, sheetName, false);
}

std::shared_ptr<CustomFileWebRequest> SheetReader::GetSheetRequestFromAssets(const std::string& document,
                                                                             const std::string& worksheet, bool) {
    auto request = std::make_shared<CustomFileWebRequest>();
    // Ids and names come from data, some downloaded: each must stay one plain name.
    const bool plain = IsPlainFileName(document) && IsPlainFileName(worksheet);
    auto path = plain ? engine::Paths::JoinInside(engine::Paths::DataFolder(), document + "/" + worksheet + ".json")
                      : std::nullopt;
    if (!path) {
        ROOT_DebugManager::LogSheetError(SheetName(document, worksheet), "Sheet location refused", document + "/" + worksheet);
        return request;
    }
    request->Load(*path);
    return request;
}

std::string_view SheetReader::ValueOrNull(SheetRow list, int ix) {
    if (ix < 0 || static_cast<size_t>(ix) >= list.size()) return {};
    return list[static_cast<size_t>(ix)];
}

std::string_view SheetReader::Cell(SheetRow row, int ix) {
    if (ix < 0 || static_cast<size_t>(ix) >= row.size())
        throw SheetRowError("Index was out of range (column " + std::to_string(ix) + ").");
    return row[static_cast<size_t>(ix)];
}

std::string SheetReader::Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string SheetReader::ReduceWhiteSpaces(std::string_view myString) {
    std::string out;
    out.reserve(myString.size());
    bool pendingBlank = false;
    for (char c : myString) {
        if (IsWhite(c)) {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out += ' ';
        pendingBlank = false;
        out += c;
    }
    return out;
}

std::vector<std::string> SheetReader::BuildArrayOfStrings(SheetRow row, int columnIndex) {
    const std::string reduced = ReduceWhiteSpaces(ValueOrNull(row, columnIndex));
    std::vector<std::string> out;
    size_t start = 0;
    while (start < reduced.size()) {
        size_t end = reduced.find(' ', start);
        if (end == std::string::npos) end = reduced.size();
        if (end > start) out.emplace_back(reduced.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string SheetReader::SheetName(std::string_view docName, std::string_view sheetName) {
    std::string out(docName);
    out += '/';
    out += sheetName;
    return out;
}

bool SheetReader::TryParseInt(std::string_view text, int& value) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > 2147483647LL) return false;
    value = static_cast<int>(v);
    return true;
}

int SheetReader::ParseInt(std::string_view text) {
    int value = 0;
    if (!TryParseInt(text, value)) throw SheetRowError("Input string '" + std::string(text) + "' was not in a correct format.");
    return value;
}

bool SheetReader::IsDebugLevel(std::string_view levelId) {
    const size_t cut = levelId.rfind('_');
    const std::string_view last = cut == std::string_view::npos ? levelId : levelId.substr(cut + 1);
    return last.find_first_of("dD") != std::string_view::npos;
}

void SheetReader::ReloadSheet(const std::string& sheetName) {
    // The retry popup comes with the UI toolkit; until then the exhausted export is reported,
    // so an empty table is never taken for a read one.
    TryToLogSheetProblem(sheetName, "Error reading sheet", "RESOURCE_EXHAUSTED", false);
}

void SheetReader::TryToLog(const std::string& message) {
    if (ROOT_DebugManager::Current()) ROOT_DebugManager::Log(message);
    else engine::Log::Info(message);
}

void SheetReader::TryToLogSheetProblem(const std::string& sheet, const std::string& error, const std::string& value,
                                       bool asWarning) {
    ROOT_DebugManager::LogSheetProblem(sheet, error, value, asWarning);
}

}  // namespace Root
