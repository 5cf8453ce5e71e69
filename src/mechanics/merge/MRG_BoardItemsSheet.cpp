/*
 * Loads the piece table and answers questions about piece families. The constructor hands the text
 * to the sheet reader, SetColumnNames binds header names to column indexes, and AddRow uses those
 * indexes, so the header must be bound before a row is stored. The level queries all rest on one
 * linear search over the stored rows, and the pointers they return refer into that storage.
 */
#include "mechanics/merge/MRG_BoardItemsSheet.h"

#include "mechanics/merge/MRG_CONSTANTS.h"

namespace Merge {

// The load runs in the constructor body, when the column indexes already hold -1; virtual calls
// made from here reach this class's overrides, not those of a class derived from it.
MRG_PiecesSheet::MRG_PiecesSheet(std::string_view text, std::string name)
    : MRG_MergeSheet(std::move(name), "Couldn't read PiecesSheet row (", true) {
    Root::SheetReader::LoadSheet(text, *this, false);
}

void MRG_PiecesSheet::SetColumnNames(Root::SheetRow columnNames) {
    const Root::SheetColumn columns[] = {
        {"#id", &idIx_, true},
        {"#name", &nameIx_, true},
        {"#description", &descriptionIx_, true},
        {"#type", &typeIx_, true},
        {"#hierarchy", &hierarchyIx_, true},
        {"#hierarchyLvl", &hierarchyLvlIx_, true},
        {"#exceptionalMerge", &exceptionalMergeIx_, true},
        {"#softFailPrice", &softFailPriceIx_, true},
    };
    BindColumns(columnNames, columns);
}

void MRG_PiecesSheet::AddRow(Root::SheetRow row) {
    StoreRow(row, [this](Root::SheetRow cells) {
        MergePiecesSheetData data;
        data.id = Text(cells, idIx_);
        data.name = Text(cells, nameIx_);
        data.description = Text(cells, descriptionIx_);
        data.type = Text(cells, typeIx_);
        data.hierarchy = Text(cells, hierarchyIx_);
        data.hierarchyLvl = Number(cells, hierarchyLvlIx_, MergePiecesSheetData::DEFAULT_HIERARCHY_LEVEL);
        data.exceptionalMerge = Text(cells, exceptionalMergeIx_);
        data.softFailPrice = Text(cells, softFailPriceIx_);
        // Kept as written: the pieces factory makes such a piece an empty cell, with its own report.
        if (!ParseObjectType(data.type))
            Root::ROOT_DebugManager::LogSheetWarning(sheetName, "Unknown piece type (row " + std::to_string(rowNumber) + ")",
                                                     data.type);
        // The key is copied out first, because data, its id included, is moved in the next
        // statement.
        std::string key = data.id;
        return std::pair{std::move(key), std::move(data)};
    });
}

const MergePiecesSheetData* MRG_PiecesSheet::GetMergePiecesSheetDataByTypeAndHierarchy(std::string_view type,
                                                                                      std::string_view hierarchy,
                                                                                      int hierarchyLvl) const {
    for (const auto& [id, data] : AllRows())
        if (data.hierarchyLvl == hierarchyLvl && SameIgnoringCase(data.type, type) &&
            SameIgnoringCase(data.hierarchy, hierarchy))
            return &data;
    return nullptr;
}

const MergePiecesSheetData* MRG_PiecesSheet::GetNextPieceInHierarchy(std::string_view type, std::string_view hierarchy,
                                                                     int hierarchyLvl) const {
    // With levels 1 to 3, asking at 2 gives 3, and asking at 3 finds no 4 and gives 3 again. Null
    // comes back only when neither level has a row.
    if (const MergePiecesSheetData* next = GetMergePiecesSheetDataByTypeAndHierarchy(type, hierarchy, hierarchyLvl + 1))
        return next;
    return GetMergePiecesSheetDataByTypeAndHierarchy(type, hierarchy, hierarchyLvl);
}

// An unknown type or family above or below level 0 also counts as last, since no next row is
// found.
bool MRG_PiecesSheet::IsLastInHierarchy(std::string_view type, std::string_view hierarchy, int hierarchyLvl) const {
    if (hierarchyLvl == 0) return false;
    return GetMergePiecesSheetDataByTypeAndHierarchy(type, hierarchy, hierarchyLvl + 1) == nullptr;
}

}  // namespace Merge
