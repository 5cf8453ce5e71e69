/*
 * Builds one level's weighted random groups from a sheet and draws from them. Parse has the reader
 * bind the columns and feed the rows, and normalizes the groups afterwards. Each row describes one
 * object, whose cell in the level's column either disables it or names the groups it joins.
 * Lookups fall back to the name they were given, so callers can pass group names and direct object
 * names alike.
 */
#include "content/ChanceSheet.h"

#include <charconv>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

// The reader's own reports (an unreadable file, a missing column) name the sheet as shown.
ChanceSheet::ChanceSheet(const std::string& levelId, std::string sheetName)
    : Sheet(sheetName), _levelId("#" + levelId), _sheetName(std::move(sheetName)) {}

ChanceSheet::ChanceSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ChanceSheet(levelId, std::move(sheetName)) {
    // Virtual calls made while a base constructor runs do not reach a subclass's overrides. A
    // subclass therefore uses the protected constructor and calls Parse from its own.
    Parse(text);
}

void ChanceSheet::Parse(std::string_view text) {
    SheetReader::LoadSheet(text, *this, false);
    // Normalizing has to wait until all rows are in, because any later row may still add a member
    // to a group.
    for (auto& [name, group] : macros) group->Normalize(0);
}

void ChanceSheet::SetColumnNames(SheetRow columnNames) {
    // The level's column is found by its id: level "2_5" binds the header "#2_5".
    const SheetColumn columns[] = {{"#object", &_orderIx}, {"#arg", &_argIx}, {_levelId, &_macrosIx}};
    BindColumns(columnNames, columns);
    if (_macrosIx < 0)
        ROOT_DebugManager::PromptWarning("Could not read " + _sheetName + ". Groups will not work, only direct names!");
}

// "25%vip" gives weight 0.25 and group "vip", and "2*regular" gives 2 and "regular". A token with
// no leading number keeps weight 1 and is the group name as a whole, so "*vip" keeps its star.
std::optional<ChanceSheet::Macro> ChanceSheet::ParseMacro(std::string_view token) {
    Macro macro;
    size_t pos = 0;
    auto isDigit = [&](size_t i) { return i < token.size() && token[i] >= '0' && token[i] <= '9'; };
    if (!token.empty() && (token[0] == '.' || isDigit(0))) {
        while (isDigit(pos)) ++pos;
        if (pos < token.size() && token[pos] == '.') ++pos;
        while (isDigit(pos)) ++pos;
        // from_chars reads "." as the decimal point whatever the process locale says.
        const std::string_view number = token.substr(0, pos);
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), macro.weight,
                                            std::chars_format::fixed);
        // A lone "." has no digits and a very long number can overflow; both end here as
        // malformed.
        if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
        if (pos < token.size() && token[pos] == '%') {
            ++pos;
            macro.weight /= 100;
        }
        if (pos < token.size() && token[pos] == '*') ++pos;
    }
    macro.group = std::string(token.substr(pos));
    return macro;
}

void ChanceSheet::AddRow(SheetRow row) {
    // The count starts at 1, so the first row passed in is reported as row 2.
    ++rowsSeen_;
    if (_orderIx < 0 || _macrosIx < 0) return;
    const std::string object(SheetReader::ValueOrNull(row, _orderIx));
    if (object.empty()) return;
    const std::string cell = SheetReader::Trim(SheetReader::ValueOrNull(row, _macrosIx));
    if (cell.empty()) {
        // An object with a blank cell for this level is recorded as disabled and joins no group.
        Disabled.insert(object);
        return;
    }
    // Every token is read before anything is kept, so a malformed weight skips its whole row.
    std::vector<Macro> parsed;
    for (std::string_view token : SheetReader::Words(SheetReader::ValueOrNull(row, _macrosIx))) {
        std::optional<Macro> macro = ParseMacro(token);
        if (!macro) {
            ROOT_DebugManager::PromptWarning("Couldn't read " + _sheetName + " row (" + std::to_string(rowsSeen_) +
                                             "): malformed weight in \"" + std::string(token) + "\" of " + object);
            return;
        }
        if (!macro->group.empty()) parsed.push_back(std::move(*macro));
    }
    // With _argIx 1 and _macrosIx 4, cells 1 to 3 must all be blank for the object to count as
    // new.
    if (_macrosIx >= 2) {
        bool allEmpty = true;
        if (_argIx < _macrosIx)
            for (int i = std::max(_argIx, 0); i < _macrosIx && allEmpty; ++i)
                allEmpty = SheetReader::Trim(SheetReader::ValueOrNull(row, i)).empty();
        if (allEmpty) NewItems.insert(object);
    }
    for (Macro& m : parsed) {
        // try_emplace leaves a null pointer under a new name, so the group must be created before
        // Add uses it.
        auto [group, added] = macros.try_emplace(m.group);
        if (added) group->second = RandomExpr::Group();
        group->second->Add(std::make_unique<RandomExpr>(object, m.weight));
    }
}

std::string ChanceSheet::ToString() const {
    std::string out;
    for (const auto& [name, group] : macros) out += "Macro '" + name + "':\n";
    return out;
}

std::string ChanceSheet::GetRandom(const std::string& group) const {
    auto found = macros.find(group);
    if (found == macros.end()) return group;
    // The name also stands in when the group exists but yields no member.
    return found->second->Random().value_or(group);
}

std::vector<std::string> ChanceSheet::GetAll(const std::string& group) const {
    std::vector<std::string> out;
    if (auto found = macros.find(group); found != macros.end()) found->second->GetAll(out);
    if (out.empty()) out.push_back(group);
    return out;
}

}  // namespace Root
