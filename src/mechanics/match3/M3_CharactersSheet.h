#pragma once
#include <string>
#include <string_view>

#include "mechanics/match3/M3_SheetData.h"
#include "mechanics/merge/MRG_MergeSheet.h"

namespace Match3 {

// The Characters sheet: one row per character and level, keyed by "<id>_<Level>".
class M3_CharactersSheet : public Merge::MRG_MergeSheet<M3_CharactersSheetData> {
public:
    // A row whose health or a mana maximum is no whole number is reported with its number
    // and left out, so a level naming it is refused rather than played with made-up numbers.
    M3_CharactersSheet(std::string_view text, std::string name);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override { return "M3_CharactersSheet"; }

private:
    int idIx_ = -1, levelIx_ = -1, hpIx_ = -1, maxChaosIx_ = -1, maxSunIx_ = -1, maxMoonIx_ = -1, maxStarIx_ = -1,
        spell1Ix_ = -1, spell2Ix_ = -1, spell3Ix_ = -1, spell4Ix_ = -1;
};

}  // namespace Match3
