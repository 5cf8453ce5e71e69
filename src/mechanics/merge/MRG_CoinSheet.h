#pragma once
#include <string>
#include <string_view>

#include "mechanics/merge/MRG_AmountSheet.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

// The Coin sheet: the coins each coin piece gives.
class MRG_CoinSheet : public MRG_AmountSheet<MRG_CoinSheetData> {
public:
    MRG_CoinSheet(std::string_view text, std::string name)
        : MRG_AmountSheet(text, std::move(name), "Couldn't read CoinSheet row (") {}
    std::string ToString() const override { return "MRG_CoinSheet"; }
};

}  // namespace Merge
