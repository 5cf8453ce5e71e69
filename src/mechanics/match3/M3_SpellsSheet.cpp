/*
 * Reads the Spells sheet into records keyed by spell id. SetColumnNames has to run before AddRow,
 * which finds its cells through the column indexes bound there.
 */
#include "mechanics/match3/M3_SpellsSheet.h"

namespace Match3 {

M3_SpellsSheet::M3_SpellsSheet(std::string_view text, std::string name)
    : MRG_MergeSheet(std::move(name), "Couldn't read PiecesSheet row (", true) {
    // Loading runs inside the constructor, so virtual calls reach this class's overrides, not
    // those of a further derived class.
    Root::SheetReader::LoadSheet(text, *this, false);
}

void M3_SpellsSheet::SetColumnNames(Root::SheetRow columnNames) {
    const Root::SheetColumn columns[] = {
        {"#id", &idIx_, true},
        {"#name", &nameIx_, true},
        {"#description", &descriptionIx_, true},
        {"#cost", &costIx_, true},
    };
    BindColumns(columnNames, columns);
}

void M3_SpellsSheet::AddRow(Root::SheetRow row) {
    StoreRow(row, [this](Root::SheetRow cells) {
        M3_SpellsSheetData data;
        data.id = Text(cells, idIx_);
        data.name = Text(cells, nameIx_);
        data.description = Text(cells, descriptionIx_);
        // The reduced cell holds single spaces where the sheet had line feeds.
        const std::string cost = Text(cells, costIx_);
        // A cell "10*manaChaos 5*manaSun" becomes two cost entries.
        for (std::string_view entry : Root::SheetReader::Words(cost)) data.cost.emplace_back(entry);
        // Copied, not moved, so the stored record keeps its id.
        std::string key = data.id;
        return std::pair{std::move(key), std::move(data)};
    });
}

}  // namespace Match3
