/*
 * Reads the Hierarchies table into rows keyed by family and answers lookups by family name.
 * Loading happens wholly in the constructor: the header sets the column positions, and AddRow then
 * uses them to pick the cells of each row.
 */
#include "mechanics/merge/MRG_HierarchiesSheet.h"

namespace Merge {

MRG_HierarchiesSheet::MRG_HierarchiesSheet(std::string_view text, std::string name)
    : MRG_MergeSheet(std::move(name), "Couldn't read Hierarchies row (") {
    // Called from the body, when the column indices already hold their -1 defaults and the
    // overrides of this class are in force.
    Root::SheetReader::LoadSheet(text, *this, false);
}

void MRG_HierarchiesSheet::SetColumnNames(Root::SheetRow columnNames) {
    const Root::SheetColumn columns[] = {
        {"#hierarchy", &hierarchyIx_, true},
        {"#displayName", &displayNameIx_, true},
        {"#labelColor", &labelColorIx_, true},
        {"#art", &artIx_, true},
    };
    BindColumns(columnNames, columns);
}

void MRG_HierarchiesSheet::AddRow(Root::SheetRow row) {
    StoreRow(row, [this](Root::SheetRow cells) {
        MRG_HierarchiesSheetData data{Text(cells, hierarchyIx_), Text(cells, displayNameIx_), Text(cells, labelColorIx_),
                                      Text(cells, artIx_)};
        // Copied before data is moved into the pair, which needs both.
        std::string key = data.hierarchy;
        return std::pair{std::move(key), std::move(data)};
    });
}

const MRG_HierarchiesSheetData* MRG_HierarchiesSheet::GetPieceByHierarchy(std::string_view hierarchy) const {
    // An exact match wins over one that differs in case; otherwise the first such row is taken.
    if (const MRG_HierarchiesSheetData* exact = Find(hierarchy)) return exact;
    for (const auto& [key, data] : AllRows())
        if (SameIgnoringCase(key, hierarchy)) return &data;
    return nullptr;
}

}  // namespace Merge
