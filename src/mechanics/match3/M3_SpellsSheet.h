#pragma once
#include <string>
#include <string_view>

#include "mechanics/match3/M3_SheetData.h"
#include "mechanics/merge/MRG_MergeSheet.h"

namespace Match3 {

// The Spells sheet: every spell a character may own, keyed by id.
class M3_SpellsSheet : public Merge::MRG_MergeSheet<M3_SpellsSheetData> {
public:
    M3_SpellsSheet(std::string_view text, std::string name);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override { return "M3_SpellsSheet"; }

private:
    int idIx_ = -1, nameIx_ = -1, descriptionIx_ = -1, costIx_ = -1;
};

}  // namespace Match3
