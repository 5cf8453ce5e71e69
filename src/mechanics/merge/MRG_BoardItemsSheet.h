#pragma once
#include <string>
#include <string_view>

#include "mechanics/merge/MRG_MergeSheet.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

// The Pieces sheet: every piece of the mechanic, keyed by id, in sheet order (the diary lists
// them so).
class MRG_PiecesSheet : public MRG_MergeSheet<MergePiecesSheetData> {
public:
    MRG_PiecesSheet(std::string_view text, std::string name);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override { return "MRG_PiecesSheet"; }

    // Exact comparison of the id.
    const MergePiecesSheetData* GetMergePiecesSheetDataById(std::string_view id) const { return Find(id); }
    // The first row, in sheet order, of that type and family (both ignoring case) and level.
    const MergePiecesSheetData* GetMergePiecesSheetDataByTypeAndHierarchy(std::string_view type, std::string_view hierarchy,
                                                                          int hierarchyLvl) const;
    // The row one level up in the family; the row at the level itself at the family's top.
    const MergePiecesSheetData* GetNextPieceInHierarchy(std::string_view type, std::string_view hierarchy,
                                                        int hierarchyLvl) const;
    // False at level 0; otherwise whether the family has no row one level up.
    bool IsLastInHierarchy(std::string_view type, std::string_view hierarchy, int hierarchyLvl) const;

private:
    int idIx_ = -1, nameIx_ = -1, descriptionIx_ = -1, typeIx_ = -1, hierarchyIx_ = -1, hierarchyLvlIx_ = -1,
        exceptionalMergeIx_ = -1, softFailPriceIx_ = -1;
};

}  // namespace Merge
