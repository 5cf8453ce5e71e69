#pragma once
#include <string>
#include <string_view>

#include "mechanics/match3/M3_SheetData.h"
#include "mechanics/merge/MRG_MergeSheet.h"

namespace Match3 {

// The Tiles sheet: the tile kinds the board may draw, keyed by id.
class M3_TilesSheet : public Merge::MRG_MergeSheet<Match3TilesSheetData> {
public:
    M3_TilesSheet(std::string_view text, std::string name);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override { return "M3_TilesSheet"; }

private:
    int idIx_ = -1, nameIx_ = -1, descriptionIx_ = -1;
};

}  // namespace Match3
