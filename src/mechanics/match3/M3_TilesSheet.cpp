/*
 * Reads the tiles sheet into rows keyed by id, binding the three columns by header and deriving
 * each row's tile type through the tiles factory.
 */
#include "mechanics/match3/M3_TilesSheet.h"

#include "mechanics/match3/M3_TilesFactory.h"

namespace Match3 {

M3_TilesSheet::M3_TilesSheet(std::string_view text, std::string name)
    : MRG_MergeSheet(std::move(name), "Couldn't read Tiles Sheet row (", true) {
    // Runs in the constructor body, after the column indices have their -1 defaults, so the load
    // cannot be undone by them.
    Root::SheetReader::LoadSheet(text, *this, false);
}

void M3_TilesSheet::SetColumnNames(Root::SheetRow columnNames) {
    const Root::SheetColumn columns[] = {
        {"#id", &idIx_, true},
        {"#name", &nameIx_, true},
        {"#description", &descriptionIx_, true},
    };
    BindColumns(columnNames, columns);
}

void M3_TilesSheet::AddRow(Root::SheetRow row) {
    StoreRow(row, [this](Root::SheetRow cells) {
        Match3TilesSheetData data;
        data.id = Text(cells, idIx_);
        data.name = Text(cells, nameIx_);
        data.description = Text(cells, descriptionIx_);
        // The type comes from the id, not the name column; an unknown id is logged and stored as
        // Empty.
        data.type = M3_TilesFactory::GetObjectTypeEnum(data.id);
        std::string key = data.id;
        return std::pair{std::move(key), std::move(data)};
    });
}

}  // namespace Match3
