#pragma once
#include <string>
#include <string_view>

#include "mechanics/merge/MRG_MergeSheet.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

// The Hierarchies sheet: each family's title and label colour, keyed by family.
class MRG_HierarchiesSheet : public MRG_MergeSheet<MRG_HierarchiesSheetData> {
public:
    MRG_HierarchiesSheet(std::string_view text, std::string name);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override { return "MRG_HierarchiesSheet"; }

    // The family ignoring case.
    const MRG_HierarchiesSheetData* GetPieceByHierarchy(std::string_view hierarchy) const;

private:
    int hierarchyIx_ = -1, displayNameIx_ = -1, labelColorIx_ = -1, artIx_ = -1;
};

}  // namespace Merge
