#include "content/LocationsSheet.h"

#include "content/SheetReader.h"

namespace Root {

LocationsSheet::LocationsSheet(std::string_view text, std::string name, bool withType)
    : Sheet(std::move(name)), loadWithType(withType) {
    SheetReader::LoadSheet(text, *this, false);
    if (!loadWithType)
        for (auto& [scene, d] : rows) d.type.clear();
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
        data.scene = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _sceneIx));
        data.gameplayDocument = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _gameplayDocumentIx));
        data.storyDocument = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _storyDocumentIx));
        if (_typeIx >= 0) data.type = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _typeIx));
        if (data.scene.empty()) return;
        const std::string key = data.scene;
        rows.insert_or_assign(key, std::move(data));
    } catch (const std::exception& e) {
        LogSheetError("Couldn't read Sheet row " + std::to_string(rowNumber) + "): ", e.what());
    }
}

std::string LocationsSheet::GetGameplaySheet(const std::string& location) const {
    auto it = rows.find(location);
    return it == rows.end() ? "" : it->second.gameplayDocument;
}

std::string LocationsSheet::GetStorySheet(const std::string& location) const {
    auto it = rows.find(location);
    return it == rows.end() ? "" : it->second.storyDocument;
}

std::string LocationsSheet::FindSceneForContent(std::string_view contentId) const {
    if (contentId.empty()) return "";
    const std::string_view key = contentId.substr(0, contentId.find('_'));
    for (const auto& [scene, data] : rows) {
        int number = 0;
        if (SheetReader::TryParseInt(std::string_view(scene).substr(0, scene.find('_')), number) &&
            std::to_string(number) == key)
            return scene;
    }
    return "";
}

}  // namespace Root
