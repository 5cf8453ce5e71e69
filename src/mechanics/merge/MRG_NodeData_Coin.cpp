/*
 * Turns a tap on a coin into its payout. Init finds the amount by the piece's id, so it must run
 * after the object data is set and before the first tap. Collecting then announces the amount,
 * adds the score, has the cell reset and destroys the visual. A coin beside the board is first
 * brought in by the base class's tap and pays only when tapped again after landing.
 */
#include "mechanics/merge/MRG_NodeData_Coin.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_CoinSheet.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_CurrentHud.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_LevelManager.h"

namespace Merge {

void MRG_NodeData_Coin::Init() {
    MRG_NodeData::Init();
    const std::string id = _mergeObjectData ? _mergeObjectData->name : std::string();
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::FromModel();
    const MRG_CoinSheet* sheet = config ? config->MRG_CoinSheet() : nullptr;
    if (const MRG_CoinSheetData* row = sheet ? sheet->GetPieceById(id) : nullptr) {
        coinData = row->Clone();
        return;
    }
    // The coin stays on the board and can be collected; it pays nothing.
    coinData = MRG_CoinSheetData{id, 0};
    Root::ROOT_DebugManager::LogError("A coin without a Coin row: " + id);
}

// Replaces the base method's glide back to the cell. A press too long or too far for a tap is
// still a drop, so coins can be dragged.
void MRG_NodeData_Coin::OnInsideBoardItemTap() {
    if (IsLocked() || IsRocked || isStatic) return;
    CollectCoin();
}

void MRG_NodeData_Coin::CollectCoin() {
    // Kept alive through the steps: the reset below replaces this record in the grid.
    const std::shared_ptr<MRG_NodeData> self = shared_from_this();
    MRG_EventManager* bus = Root::Reach<MRG_EventManager>();
    if (bus) bus->OnCollectCoin(coinData.amount);
    if (MRG_LevelManager* level = Root::Reach<MRG_LevelManager>())
        if (Mechanics::BaseGameplayCore* core = level->MainGameplay()) {
            MRG_ClickableNode* visual = ClickableNode();
            core->AddScore(coinData.amount, visual ? &visual->GetGameObject() : nullptr, true, false);
        }
    ResetItemDescriptionOf(*this);
    if (MRG_BoardManager* board = Root::Reach<MRG_BoardManager>()) board->WaitAndResetNode(self);
    if (bus) bus->OnCollectPiece(this);
    // The visual goes last, because AddScore is given its object and OnCollectPiece this record.
    VisualizeCollectCoin();
}

void MRG_NodeData_Coin::VisualizeCollectCoin() {
    if (MRG_ClickableNode* visual = ClickableNode()) visual->GetWorld().Destroy(&visual->GetGameObject());
}

}  // namespace Merge
