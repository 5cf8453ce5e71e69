/*
 * Reads the table of locations into a map from scene name to documents and mechanic type, and
 * answers lookups by location or by content id. Whether the type counts is fixed at construction
 * and steers both the column binding and a clean-up after the load.
 */
#include "content/LocationsSheet.h"

#include "content/SheetReader.h"

namespace Root {

LocationsSheet::LocationsSheet(std::string_view text, std::string name, bool withType)
    : Sheet(std::move(name)), loadWithType(withType) {
    SheetReader::LoadSheet(text, *this, false);
    // The type column may be bound even when it is not required, so whatever was read from it is
    // cleared here.
    if (!loadWithType)
        for (auto& [scene, d] : rows) d.type = {};
}

void LocationsSheet::SetColumnNames(SheetRow columnNames) {
    // A mechanic's own copy has no use for the type.
    const SheetColumn columns[] = {{"#scene", &_sceneIx, true},
                                   {"#gameplayDocument", &_gameplayDocumentIx, true},
                                   {"#storyDocument", &_storyDocumentIx, true},
                                   {"#type", &_typeIx, loadWithType}};
    BindColumns(columnNames, columns);
}

void LocationsSheet::AddRow(SheetRow row) {
    ++rowNumber;
    try {
        LocationsSheetData data;
        data.scene = Reduced(SheetReader::Cell(row, _sceneIx));
        data.gameplayDocument = Reduced(SheetReader::Cell(row, _gameplayDocumentIx));
        data.storyDocument = Reduced(SheetReader::Cell(row, _storyDocumentIx));
        if (_typeIx >= 0) data.type = Reduced(SheetReader::Cell(row, _typeIx));
        // A row without a scene name has no key; it is skipped silently but still counts in
        // rowNumber.
        if (data.scene.empty()) return;
        rows.insert_or_assign(data.scene, data);
    } catch (const std::exception& e) {
        LogSheetError("Couldn't read Sheet row " + std::to_string(rowNumber) + "): ", e.what());
    }
}

std::string LocationsSheet::GetGameplaySheet(std::string_view location) const {
    auto it = rows.find(location);
    return it == rows.end() ? "" : std::string(it->second.gameplayDocument);
}

std::string LocationsSheet::GetStorySheet(std::string_view location) const {
    auto it = rows.find(location);
    return it == rows.end() ? "" : std::string(it->second.storyDocument);
}

std::string LocationsSheet::FindSceneForContent(std::string_view contentId) const {
    if (contentId.empty()) return "";
    // "12_3" gives the key "12"; without a "_" the whole id is the key.
    const std::string_view key = contentId.substr(0, contentId.find('_'));
    for (const auto& [scene, data] : rows) {
        int number = 0;
        // The number is compared as rewritten text: scene "012_Forest" parses to 12 and matches
        // key "12", while a key of "012" matches no scene.
        if (SheetReader::TryParseInt(scene.substr(0, scene.find('_')), number) && std::to_string(number) == key)
            return std::string(scene);
    }
    return "";
}

}  // namespace Root
