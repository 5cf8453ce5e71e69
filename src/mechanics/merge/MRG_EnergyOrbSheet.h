#pragma once
#include <string>
#include <string_view>

#include "mechanics/merge/MRG_AmountSheet.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

// The EnergyOrb sheet: the energy each orb carries.
class MRG_EnergyOrbSheet : public MRG_AmountSheet<MRG_EnergyOrbSheetData> {
public:
    MRG_EnergyOrbSheet(std::string_view text, std::string name)
        : MRG_AmountSheet(text, std::move(name), "Couldn't read EnergyOrb row (") {}
    std::string ToString() const override { return "MRG_EnergyOrbSheet"; }
};

}  // namespace Merge
