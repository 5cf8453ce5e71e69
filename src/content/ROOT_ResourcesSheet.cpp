/*
 * Reads the resources table into a list in sheet order, giving each resource its names, starting
 * value and tags. The header pass must come first: it binds the three fixed columns and collects
 * the tag columns in _tags, which each row is then matched against. A bad starting value costs
 * only that value, while a failure on the names drops the row.
 */
#include "content/ROOT_ResourcesSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"

namespace Root {

ROOT_ResourcesSheet::ROOT_ResourcesSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this, false);
    if (rows.empty()) ROOT_DebugManager::LogWarning("Unable to read data from Resources Sheet");
}

void ROOT_ResourcesSheet::SetColumnNames(SheetRow columnNames) {
    const SheetColumn columns[] = {{"#code_name", &_codeNameIx, true},
                                   {"#project_name", &_projectNameIx, true},
                                   {"#initial_value", &_initialValueIx, true}};
    // Every other "#" column is a tag a resource has when its cell is not blank.
    BindColumns(columnNames, columns, [this](int ix, std::string_view c) {
        // A header "#rare" is kept as the tag "rare"; headers without '#' are ignored.
        if (c.starts_with('#')) _tags[ix] = c.substr(1);
    });
}

// Any text sets the tag, even "0" or "no"; only white space or nothing leaves it off. With tag
// columns "a" and "b" and cells "x" and " ", the result is just "a".
std::set<std::string_view> ROOT_ResourcesSheet::GetResourceTags(SheetRow row) const {
    std::set<std::string_view> tags;
    for (const auto& [ix, tag] : _tags)
        if (!SheetReader::Trimmed(SheetReader::ValueOrNull(row, ix)).empty()) tags.insert(tag);
    return tags;
}

void ROOT_ResourcesSheet::AddRow(SheetRow row) {
    // The counter starts at 1 for the header, so the first resource is row 2.
    ++_rowNumber;
    ResourceSheetDataRow data;
    // TryParseInt trims, and a cell with white space inside is no number, reduced or not.
    if (!SheetReader::TryParseInt(SheetReader::ValueOrNull(row, _initialValueIx), data.initialValue)) {
        engine::Log::Error("Couldn't parse #initial_value. Setting to zero (sheet \"" + sheetName + "\", row " +
                           std::to_string(_rowNumber) + ")");
        data.initialValue = 0;
    }
    data.resourceTags = GetResourceTags(row);
    try {
        data.resourceCodeName = Reduced(SheetReader::Cell(row, _codeNameIx));
        data.resourceProjectName = Reduced(SheetReader::Cell(row, _projectNameIx));
        // This has to precede the push, which moves data away.
        references_.Unique("#code_name", data.resourceCodeName, _rowNumber);
        rows.push_back(std::move(data));
    } catch (const std::exception& e) {
        ROOT_DebugManager::LogError("Couldn't read Resource row (" + std::to_string(_rowNumber) + "): " + e.what());
    }
}

}  // namespace Root
