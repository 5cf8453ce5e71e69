#pragma once
#include <string>
#include <string_view>

#include "mechanics/merge/MRG_MergeSheet.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

// The Productable sheet: what each producer makes, how long it takes and how often it can.
class MRG_ProductablePiecesSheet : public MRG_MergeSheet<MRG_ProductablePiecesSheetData> {
public:
    MRG_ProductablePiecesSheet(std::string_view text, std::string name);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override { return "MRG_ProductablePiecesSheet"; }

    // Exact comparison of the id.
    const MRG_ProductablePiecesSheetData* GetPieceById(std::string_view id) const { return Find(id); }

private:
    int idIx_ = -1, itemsIx_ = -1, durationIx_ = -1, amountIx_ = -1, lifesIx_ = -1;
};

}  // namespace Merge
