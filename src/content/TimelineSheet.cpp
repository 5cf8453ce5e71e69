/*
 * Reads story scripts from sheet text into rows of timeline events and supplies the parsers their
 * cells need. SetColumnNames has to bind the column indexes before AddRow uses them; AddRow then
 * parses and bounds the cells and appends the finished row to data. The static parsers touch no
 * table state and signal unreadable text by a false result or a default value. The GetAll methods
 * scan the finished rows for the names a script needs loaded.
 */
#include "content/TimelineSheet.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <regex>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

namespace {

bool IsNumberWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Compares with the ASCII ranges only, so the bytes of an accented UTF-8 letter are refused
// whatever the locale.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Only the ends are trimmed; dots and blanks inside the name stay. A cell of nothing but dots
// gives an empty name, because the second scan stops where the first one ended.
std::string TimelineSheetRow::EventName() const {
    size_t b = 0, e = ev.size();
    while (b < e && (ev[b] == ' ' || ev[b] == '.')) ++b;
    while (e > b && (ev[e - 1] == ' ' || ev[e - 1] == '.')) --e;
    return ev.substr(b, e - b);
}

TimelineSheet::TimelineSheet(std::string sheetName) : Sheet(std::move(sheetName)) {}

TimelineSheet::TimelineSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this);
    if (data.empty()) ROOT_DebugManager::LogWarning(sheetName + " is empty.");
}

void TimelineSheet::SetColumnNames(SheetRow columnNames) {
    // The missing-column reports come in this order: event, delay, actor, place, arg.
    const SheetColumn columns[] = {
        {"#event", &_eventIx, true},   {"#delay", &_delayIx, true},       {"#actor", &_actorIx, true},
        {"#place", &_placeIx, true},   {"#arg", &_argIx, true},           {"#duration", &_durationIx},
        {"#text", &_textIx},           {"#textModifier", &_textModifierIx}, {"#cond", &_condIx},
    };
    BindColumns(columnNames, columns);
}

void TimelineSheet::AddRow(SheetRow row) {
    // Counted before anything is parsed, so a row that fails still takes its number and later
    // reports keep naming the right row.
    ++rowNumber;
    try {
        Row r;
        r.ev = SheetReader::ReduceWhiteSpaces(SheetReader::ValueOrNull(row, _eventIx));
        const auto delay = SheetReader::ValueOrNull(row, _delayIx);
        const auto duration = SheetReader::ValueOrNull(row, _durationIx);
        r.delay = BoundSeconds(ParseDelay(delay), delay, "#delay");
        r.duration = BoundSeconds(ParseDuration(duration), duration, "#duration");
        r.actors = SheetReader::BuildArrayOfStrings(row, _actorIx);
        r.places = SheetReader::BuildArrayOfStrings(row, _placeIx);
        // TimelineArgs keeps its own read position and takes items one at a time, so the words are
        // moved in singly, in cell order.
        for (std::string& arg : SheetReader::BuildArrayOfStrings(row, _argIx)) r.args.push_back(std::move(arg));
        r.text = SheetReader::ReduceWhiteSpaces(SheetReader::ValueOrNull(row, _textIx));
        r.textModifier = SheetReader::ReduceWhiteSpaces(SheetReader::ValueOrNull(row, _textModifierIx));
        r.conditions = SheetReader::BuildArrayOfStrings(row, _condIx);
        // Appended last: an exception from any cell above leaves no half-filled row in the table.
        data.push_back(std::move(r));
    } catch (const std::exception& e) {
        ROOT_DebugManager::LogError("Couldn't read StorySheet row (" + std::to_string(rowNumber) + "): " + e.what());
    }
}

// Only the upper end is bounded, so the -1 of a missing duration passes through unchanged. The
// report quotes at most 40 bytes of the cell.
float TimelineSheet::BoundSeconds(float seconds, std::string_view cell, const char* column) const {
    if (seconds <= LONGEST_ROW_SECONDS) return seconds;
    // A wait past any level's length would hold the story for good without a word.
    ROOT_DebugManager::LogSheetError(sheetName,
                                     "Row " + std::to_string(rowNumber) + ", column " + column + ": more than " +
                                         std::to_string(static_cast<int>(LONGEST_ROW_SECONDS)) + " seconds; the row waits " +
                                         std::to_string(static_cast<int>(LONGEST_ROW_SECONDS)),
                                     std::string(cell.substr(0, 40)));
    return LONGEST_ROW_SECONDS;
}

std::string TimelineSheet::ToString() const {
    std::string out = "TimelineSheet " + sheetName + ":";
    for (const Row& r : data) out += "\n" + r.ev;
    return out;
}

std::unique_ptr<TimelineSheet> TimelineSheet::Clone() const {
    auto copy = std::make_unique<TimelineSheet>(sheetName);
    copy->data = data;
    return copy;
}

bool TimelineSheet::TryParseLocation(std::string_view place, engine::Vec3& location) {
    // Starts at the grid's corner, (-15.6, 23.4); the address and the offset are then added to it.
    // For "C7+(50:20)" the address adds (3.0, -7.8) and the offset (0.5, -0.2), which ends at
    // (-12.1, 15.4).
    location = {MINX, MAXY, 0};
    if (place.empty()) return true;
    const size_t plus = place.find('+');
    const std::string_view address = place.substr(0, plus);
    bool ok = TryParseAddress(address, location);
    if (plus != std::string_view::npos) {
        std::string_view coords = place.substr(plus + 1);
        coords = coords.substr(0, coords.find('+'));  // further pieces are ignored
        // The coordinates are parsed before ok is tested, so a readable offset is applied even
        // when the address failed. The result is still false then.
        ok = TryParseCoords(coords, location) && ok;
    }
    return ok;
}

bool TimelineSheet::TryParseLocation(const std::vector<std::string>& places, std::vector<engine::Vec3>& positions) {
    positions.assign(places.size(), engine::Vec3{});
    bool last = true;
    // Each result replaces the one before: a bad first place followed by "C7" returns true, while
    // the first position keeps its fallback value.
    for (size_t i = 0; i < places.size(); ++i) last = TryParseLocation(places[i], positions[i]);
    return last;
}

bool TimelineSheet::TryParseAddress(std::string_view address, engine::Vec3& location) {
    bool matches = address.size() >= 2 && IsAsciiLetter(address[0]);
    for (size_t i = 1; matches && i < address.size(); ++i) matches = IsDigit(address[i]);
    int row = 0;
    if (matches) {
        const char* end = address.data() + address.size();
        // Digits that do not fit an int, as in "A99999999999", set an error code here, and the
        // address is refused like any other bad one.
        auto [ptr, ec] = std::from_chars(address.data() + 1, end, row);
        matches = ec == std::errc() && ptr == end;
    }
    if (!matches) {
        // A bad address still moves the location, one unit down in z, so a caller that ignores the
        // result gets a changed depth.
        location += engine::Vec3(0, 0, -1);
        return false;
    }
    // Setting bit 0x20 turns an ASCII capital into its small letter, so "C7" and "c7" both give
    // column 2. This relies on the letter check above.
    const int column = (address[0] | 0x20) - 'a';
    // Adding 0.5 aims at the cell's centre. Columns count from 0 but rows from 1, hence the extra
    // - 1: "C7" gives (2 + 0.5) * 1.2 = 3.0 across and (7 - 1 + 0.5) * 1.2 = 7.8 down.
    location += engine::Vec3((static_cast<float>(column) + 0.5f) * CELL_SIZE,
                             -(static_cast<float>(row) - 1 + 0.5f) * CELL_SIZE, 0);
    return true;
}

bool TimelineSheet::TryParseCoords(std::string_view coords, engine::Vec3& location) {
    // Only a decimal point may follow the depth's whole part.
    static const std::regex pattern(R"(^\((-?\d+):(-?\d+):?(-?\d+(\.\d*)?)?\)$)");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(coords.begin(), coords.end(), m, pattern)) return false;
    auto whole = [](const auto& group, int& out) {
        // from_chars needs plain pointers, not iterators. Taking the address of the first
        // character is valid because both groups passed in hold at least one digit.
        const char* b = &*group.first;
        const char* e = b + group.length();
        auto [ptr, ec] = std::from_chars(b, e, out);
        return ec == std::errc() && ptr == e;
    };
    int x = 0, y = 0;
    float z = 0;
    // The location is changed only after all parts have been read, so a number too large for int
    // leaves it as it was.
    if (!whole(m[1], x) || !whole(m[2], y)) return false;
    if (m[3].matched && !TryParseNumber(std::string_view(&*m[3].first, static_cast<size_t>(m[3].length())), z)) return false;
    location += engine::Vec3(static_cast<float>(x) * 0.01f, -static_cast<float>(y) * 0.01f, z);
    return true;
}

bool TimelineSheet::TryParseNumber(std::string_view text, float& value) {
    size_t b = 0, e = text.size();
    while (b < e && IsNumberWhite(text[b])) ++b;
    while (e > b && IsNumberWhite(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // from_chars takes a sign of its own; one sign is all the sheets may write.
    if (s.empty() || s[0] == '+' || s[0] == '-') return false;
    float parsed = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed, std::chars_format::general);
    // The text must be used up: "1,5" stops at the comma and is refused. from_chars also reads
    // "inf" and "nan", which the finite check turns away. On failure value is left untouched.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(parsed)) return false;
    value = negative ? -parsed : parsed;
    return true;
}

float TimelineSheet::ParseDelay(std::string_view text) {
    float value = 0;
    return TryParseNumber(text, value) ? value : 0.0f;
}

float TimelineSheet::ParseDuration(std::string_view text) {
    float value = 0;
    return TryParseNumber(text, value) ? value : -1.0f;
}

bool TimelineSheet::AnyEventConditionMet(const std::vector<std::string>& /*conditions*/) { return true; }

bool TimelineSheet::TryParseCondition(std::string_view condition, std::string& type, std::vector<std::string>& wantedValues) {
    // Cleared before any check, so a refused condition leaves both outputs empty instead of
    // holding the previous call's values.
    type.clear();
    wantedValues.clear();
    const size_t open = condition.find('(');
    // The first closing parenthesis ends the list, and text after it is ignored. In "a)(b" it
    // comes before the opening one, so the condition is refused.
    const size_t close = condition.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
    type = std::string(condition.substr(0, open));
    std::string_view inner = condition.substr(open + 1, close - open - 1);
    // Splits at each comma without trimming or dropping anything: "t(a,,b)" gives "a", "" and "b",
    // and "t()" gives one empty value, not an empty list.
    while (true) {
        const size_t comma = inner.find(',');
        wantedValues.emplace_back(inner.substr(0, comma));
        if (comma == std::string_view::npos) break;
        inner.remove_prefix(comma + 1);
    }
    return true;
}

namespace {

std::vector<std::string> WordsOfEvent(const std::vector<TimelineSheetRow>& rows, std::string_view event, bool cutAtUnderscore) {
    std::vector<std::string> out;
    for (const TimelineSheetRow& row : rows) {
        // Compares the trimmed name, so a row written "SCENE..." counts as SCENE. Case must match,
        // and a word named by several rows is returned once for each.
        if (row.EventName() != event) continue;
        for (const std::string& word : row.actors) out.push_back(cutAtUnderscore ? word.substr(0, word.find('_')) : word);
    }
    return out;
}

}  // namespace

std::vector<std::string> TimelineSheet::GetAllScenes() const { return WordsOfEvent(data, "SCENE", false); }
std::vector<std::string> TimelineSheet::GetAllThemes() const { return WordsOfEvent(data, "THEME", false); }
std::vector<std::string> TimelineSheet::GetAllActors() const { return WordsOfEvent(data, "SPAWN", true); }

}  // namespace Root
