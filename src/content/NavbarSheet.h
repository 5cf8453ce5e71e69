#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "content/Sheet.h"

namespace Root {

// Views of the table's cells: a holder that outlives the table keeps its own copies.
class NavbarSheetData {
public:
    std::string_view chapter;
    std::string_view episode;
    std::vector<std::string_view> levels;  // debug levels already dropped
    std::string_view title;
};

// The navigation pages of the world map: row number (in decimal) to its page, in sheet order.
class NavbarSheet : public Sheet {
public:
    NavbarSheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void ExpectRows(size_t count) override { rows.reserve(count); }
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "NavbarSheet"; }

    InsertionOrderedMap<std::string, NavbarSheetData> rows;
    std::vector<std::string_view> Titles;

private:
    int _chapterIx = -1, _episodeIx = -1, _levelsIx = -1, _titleIx = -1;
};

}  // namespace Root
