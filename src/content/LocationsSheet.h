#pragma once
#include <string>
#include <string_view>

#include "core/InsertionOrderedMap.h"
#include "content/Sheet.h"

namespace Root {

// Views of the table's cells: a holder that outlives the table keeps its own copies.
class LocationsSheetData {
public:
    std::string_view scene;
    std::string_view type;  // a mechanic key; empty in a mechanic's own copy
    std::string_view gameplayDocument;
    std::string_view storyDocument;
};

// The locations: scene name to its mechanic type and documents, in sheet order.
class LocationsSheet : public Sheet {
public:
    LocationsSheet(std::string_view text, std::string name, bool loadWithType);

    void SetColumnNames(SheetRow columnNames) override;
    void ExpectRows(size_t count) override { rows.reserve(count); }
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "LocationsSheet"; }

    // "" when the location has no row.
    std::string GetGameplaySheet(std::string_view location) const;
    std::string GetStorySheet(std::string_view location) const;
    // The first scene whose number (its text up to the first "_", as a decimal integer)
    // written back in decimal equals the content id's text up to its first "_"; "" when none.
    std::string FindSceneForContent(std::string_view contentId) const;

    InsertionOrderedMap<std::string_view, LocationsSheetData> rows;
    bool loadWithType;

private:
    int _sceneIx = -1, _gameplayDocumentIx = -1, _storyDocumentIx = -1, _typeIx = -1;
};

}  // namespace Root
