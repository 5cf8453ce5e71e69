#include "content/SheetReader.h"

#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"

namespace Root {

namespace {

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
    std::vector<size_t> ownedAt;   // their places among the cells
    void Clear() {
        cells.clear();
        rowEnds.clear();
        owned.clear();
        ownedAt.clear();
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

// Gives the table its own copy of the cells and points every cell at it. The parser lays the
// strings out in document order in one buffer, so the string cells are copied in one go, as the
// span from the first to the end of the last (the length fields between them come along); the
// text forms of other cells follow. first and end bound the string cells in the parser's buffer.
void KeepCells(Sheet& table, std::span<std::string_view> cells, const Scratch& work, const char* first, const char* end) {
    const size_t span = static_cast<size_t>(end - first);
    size_t extra = 0;
    for (size_t at : work.ownedAt) extra += cells[at].size();
    auto kept = std::make_unique_for_overwrite<char[]>(span + extra);
    char* block = kept.get();
    table.KeepText(std::move(kept));
    if (span > 0) std::memcpy(block, first, span);
    if (work.ownedAt.empty()) {
        for (std::string_view& cell : cells) cell = std::string_view(block + (cell.data() - first), cell.size());
        return;
    }
    char* tail = block + span;
    size_t nextOwned = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        std::string_view& cell = cells[i];
        if (nextOwned < work.ownedAt.size() && work.ownedAt[nextOwned] == i) {
            if (!cell.empty()) std::memcpy(tail, cell.data(), cell.size());
            cell = std::string_view(tail, cell.size());
            tail += cell.size();
            ++nextOwned;
            continue;
        }
        cell = std::string_view(block + (cell.data() - first), cell.size());
    }
}

// The rows of one export, read into work.cells and work.rowEnds.
struct ReadRows {
    size_t count = 0;    // rows read
    size_t longest = 0;  // cells of the longest row
    std::string badRow;  // the report for a row that is no array, which ends the reading
};

// The usual export, read straight from the table's own copy of the file's text: an object
// whose "values" is a list of rows of strings and whose other members are strings, none of
// them with a \u escape. Its cells are views into that copy (a cell with escapes gets a text
// of its own). Only text that is JSON is taken, so a document parse would read the same cells.
// Anything else (an error member, a cell of another kind, a row that is no list, no rows,
// text that is no JSON) answers false having kept nothing, and the document reader takes the
// text with all its reports.
class PlainExport {
public:
    PlainExport(const char* text, size_t size, Scratch& work) : at_(text), end_(text + size), work_(work) {}

    bool Read(ReadRows& read) {
        if (!Take('{')) return false;
        bool sawValues = false;
        do {
            std::string_view key;
            if (!String(key, false) || !Take(':')) return false;
            if (key == "error" || (key == "values" && sawValues)) return false;
            if (key == "values") {
                sawValues = true;
                if (!Rows(read)) return false;
            } else if (std::string_view ignored; !String(ignored, false)) {
                return false;
            }
        } while (Take(','));
        if (!Take('}')) return false;
        SkipSpace();
        return sawValues && read.count > 0 && at_ == end_;
    }

private:
    void SkipSpace() {
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }
    bool Take(char c) {
        SkipSpace();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    bool Rows(ReadRows& read) {
        if (!Take('[')) return false;
        if (Take(']')) return true;
        std::vector<std::string_view>& cells = work_.cells;
        do {
            if (!Take('[')) return false;
            size_t n = 0;
            if (!Take(']')) {
                do {
                    std::string_view cell;
                    if (!String(cell, true)) return false;
                    cells.push_back(cell);
                    ++n;
                } while (Take(','));
                if (!Take(']')) return false;
            }
            read.longest = std::max(read.longest, n);
            work_.rowEnds.push_back(cells.size());
            ++read.count;
        } while (Take(','));
        return Take(']');
    }
    // A string as its text: a part of the copy, or with escapes (when allowed) a text kept aside.
    bool String(std::string_view& out, bool escapes) {
        if (!Take('"')) return false;
        const char* start = at_;
        SkipPlainBytes();
        while (at_ < end_) {
            const unsigned char c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out = std::string_view(start, static_cast<size_t>(at_ - start));
                ++at_;
                return true;
            }
            if (c == '\\') return escapes && Unescape(start, out);
            if (c < 0x20) return false;  // JSON has no raw control characters in strings
            ++at_;
        }
        return false;
    }
    // Steps over string bytes that need no look (no quote, backslash or control character),
    // sixteen or eight at a time; in eights the lowest byte these tests flag is always a true one.
    void SkipPlainBytes() {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"'), slash = _mm_set1_epi8('\\'), control = _mm_set1_epi8(0x1f);
        while (end_ - at_ >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at_));
            const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, control), v);  // bytes up to 0x1f
            const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, slash)), low);
            if (const int mask = _mm_movemask_epi8(hits)) {
                at_ += std::countr_zero(static_cast<unsigned>(mask));
                return;
            }
            at_ += 16;
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            constexpr uint64_t kOnes = 0x0101010101010101, kHigh = 0x8080808080808080;
            while (end_ - at_ >= 8) {
                uint64_t x;
                std::memcpy(&x, at_, 8);
                const uint64_t quote = x ^ (kOnes * '"'), slash = x ^ (kOnes * '\\');
                const uint64_t hits = (((quote - kOnes) & ~quote) | ((slash - kOnes) & ~slash) | ((x - kOnes * 0x20) & ~x)) & kHigh;
                if (hits) {
                    at_ += std::countr_zero(hits) / 8;
                    return;
                }
                at_ += 8;
            }
        }
    }
    bool Unescape(const char* start, std::string_view& out) {
        std::string text(start, at_);
        while (at_ < end_) {
            const unsigned char c = static_cast<unsigned char>(*at_++);
            if (c == '"') {
                out = work_.owned.emplace_back(std::move(text));
                return true;
            }
            if (c < 0x20) return false;
            if (c != '\\') {
                text += static_cast<char>(c);
                continue;
            }
            if (at_ == end_) return false;
            switch (*at_++) {
                case '"': text += '"'; break;
                case '\\': text += '\\'; break;
                case '/': text += '/'; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                default: return false;  // \u and anything else: the document reader decides
            }
        }
        return false;
    }

    const char* at_;
    const char* end_;
    Scratch& work_;
};

bool ReadPlainExport(std::string_view sheet, Sheet& table, Scratch& work, ReadRows& read) {
    // Text that is no UTF-8 is no JSON: the document reader reports it.
    if (!simdjson::validate_utf8(sheet.data(), sheet.size())) return false;
    auto text = std::make_unique_for_overwrite<char[]>(sheet.size());
    std::memcpy(text.get(), sheet.data(), sheet.size());
    if (!PlainExport(text.get(), sheet.size(), work).Read(read)) return false;
    table.KeepText(std::move(text));
    table.KeepTexts(work.owned);
    return true;
}

// Hands the rows read to the table: the header, then (while the header left the table valid)
// every data row padded to the longest row.
void HandRows(Sheet& table, Scratch& work, const ReadRows& read) {
    std::vector<std::string_view>& cells = work.cells;
    const std::vector<size_t>& ends = work.rowEnds;
    const size_t total = cells.size();
    // Short data rows are padded in a slot after the cells, copied in only for them.
    cells.resize(total + read.longest);
    if (read.count == 0) return;
    table.SetColumnNames(SheetRow(cells.data(), ends[0]));
    // Tested once: an error reported while rows are added does not stop the rest.
    if (!table.IsSheetValid) return;
    table.ExpectRows(read.count - 1);
    std::string_view* pad = cells.data() + total;
    for (size_t r = 1; r < read.count; ++r) {
        const size_t begin = ends[r - 1];
        const size_t n = ends[r] - begin;
        if (n == read.longest) {
            table.AddRow(SheetRow(cells.data() + begin, n));
            continue;
        }
        std::copy_n(cells.data() + begin, n, pad);
        std::fill(pad + n, pad + read.longest, std::string_view());
        table.AddRow(SheetRow(pad, read.longest));
    }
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
    try {
        ReadRows read;
        if (ReadPlainExport(sheet, targetSheet, lease.Work(), read)) {
            targetSheet.ReadFromExport = true;
            HandRows(targetSheet, lease.Work(), read);
            return;
        }
        lease.Work().Clear();
    } catch (const std::exception& e) {
        TryToLogSheetProblem(targetSheet.sheetName, std::string("Sheet is empty. ") + e.what(), "", false);
        return;
    }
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
        // One walk: cells laid end to end (the scratch keeps its room between sheets), each row's
        // end kept in storage with room for the row count the document already holds. A row that is
        // no array ends the reading there: the rows before it are still handed on.
        std::vector<std::string_view>& cells = work.cells;
        std::vector<size_t>& ends = work.rowEnds;
        ends.reserve(rows.size());
        ReadRows read;
        const char* first = nullptr;  // where the string cells start and end in the parser's buffer
        const char* end = nullptr;
        for (simdjson::dom::element row : rows) {
            simdjson::dom::array rowCells;
            if (row.get_array().get(rowCells) != simdjson::SUCCESS) {
                read.badRow = "Row " + std::to_string(read.count + 1) + " is not an array.";
                break;
            }
            size_t n = 0;
            for (simdjson::dom::element cell : rowCells) {
                std::string_view text;
                if (cell.get_string().get(text) != simdjson::SUCCESS) {
                    // Cells of another JSON kind are used by their text form.
                    work.ownedAt.push_back(cells.size());
                    text = work.owned.emplace_back(simdjson::to_string(cell));
                } else {
                    if (!first || text.data() < first) first = text.data();
                    if (!end || text.data() + text.size() > end) end = text.data() + text.size();
                }
                cells.push_back(text);
                ++n;
            }
            read.longest = std::max(read.longest, n);
            ends.push_back(cells.size());
            ++read.count;
        }
        // The rows the table is handed view its own copy of the cells.
        KeepCells(targetSheet, std::span(cells.data(), cells.size()), work, first, end);
        HandRows(targetSheet, work, read);
        if (!read.badRow.empty()) throw SheetRowError(read.badRow);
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
    if (Reach<Switches>().OnlineMode() && !forceOffline)
        ROOT_DebugManager::LogWarning(
            "Trying to load online sheets, but online sheets are not allowed through Scripting Define Symbols. Using "
            "offline sheets instead.");
    return GetSheetRequestFromAssets(spreadSheetId, sheetName, false);
}

std::shared_ptr<CustomFileWebRequest> SheetReader::GetSheetRequestFromAssets(const std::string& document,
                                                                             const std::string& worksheet, bool) {
    // Ids and names come from data, some downloaded: each must stay one plain name.
    const bool plain = IsPlainFileName(document) && IsPlainFileName(worksheet);
    auto path = plain ? engine::Paths::JoinInside(engine::Paths::Of(engine::World::Current()).DataFolder(), document + "/" + worksheet + ".json")
                      : std::nullopt;
    if (!path) {
        ROOT_DebugManager::LogSheetError(SheetName(document, worksheet), "Sheet location refused", document + "/" + worksheet);
        return std::make_shared<CustomFileWebRequest>();
    }
    return CustomFileWebRequest::ReadFromFile(*path);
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

std::string SheetReader::Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::string SheetReader::ReduceWhiteSpaces(std::string_view myString) {
    std::string out;
    out.reserve(myString.size());
    bool pendingBlank = false;
    for (char c : myString) {
        if (IsWhiteSpace(c)) {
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
    const std::vector<std::string_view> words = Words(ValueOrNull(row, columnIndex));
    return std::vector<std::string>(words.begin(), words.end());
}

std::vector<std::string_view> SheetReader::Words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start < text.size()) {
        if (IsWhiteSpace(text[start])) {
            ++start;
            continue;
        }
        size_t end = start;
        while (end < text.size() && !IsWhiteSpace(text[end])) ++end;
        out.push_back(text.substr(start, end - start));
        start = end;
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
    text = Trimmed(text);
    // from_chars reads no "+" of its own; one sign is all the sheets may write.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    int parsed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end) return false;
    value = parsed;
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
    if (Reach<ROOT_DebugManager>()) ROOT_DebugManager::Log(message);
    else engine::Log::Info(message);
}

void SheetReader::TryToLogSheetProblem(const std::string& sheet, const std::string& error, const std::string& value,
                                       bool asWarning) {
    ROOT_DebugManager::LogSheetProblem(sheet, error, value, asWarning);
}

}  // namespace Root
