#pragma once
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

// A coin on the board: a tap collects it into the level's wallet and score. Otherwise an
// ordinary piece that moves and merges.
class MRG_NodeData_Coin : public MRG_NodeData {
public:
    // The coin's own copy of its Coin row; amount 0 (after an error) for a coin without one.
    MRG_CoinSheetData coinData;

    void Init() override;
    // Collects the coin unless it is locked, under a rock or static.
    void OnInsideBoardItemTap() override;
    void VisualizeCollectCoin();

private:
    void CollectCoin();
};

}  // namespace Merge
