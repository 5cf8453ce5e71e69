/*
 * Splits an amount of energy over locked pieces, applies the shares, and tracks the orbs in
 * flight. FindItemsToUnlock only plans and lowers no lock; the shares take effect when
 * ReleaseEnergy passes them to Unlock. A plan holds raw piece pointers, so it must not outlive its
 * pieces.
 */
#include "mechanics/merge/MRG_EnergyManager.h"

#include <algorithm>

#include "core/Extensions.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_NodeData_EnergyOrb.h"

namespace Merge {

namespace {

constexpr float LOCK_PULSE_TIME = 1.0f;

// The cell a search starts from: the visual's, else the record's own.
BoardIndex StartCell(const MRG_NodeData& nodeData) {
    if (const MRG_ClickableNode* visual = nodeData.ClickableNode()) return {visual->IndexX(), visual->IndexY()};
    return nodeData.Index();
}

}  // namespace

std::vector<MRG_EnergyManager::ItemToUnlock> MRG_EnergyManager::FindItemsToUnlock(int amount,
                                                                                  const MRG_NodeData& nodeData) const {
    std::vector<ItemToUnlock> items;
    const MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board) return items;
    const BoardIndex start = StartCell(nodeData);
    // Energy 5 against locks of 2, 2 and 4 gives shares of 2, 2 and 1.
    while (amount > 0) {
        const NodeSearch search = board->FindNearestLockedNodeByIndex(start);
        if (!search.found) break;
        MRG_NodeData* piece = board->GetNode(search.index.x, search.index.y);
        if (!piece) break;
        // No lock changes during planning, so this mark is what sets the piece apart when the
        // search runs again from the same cell.
        piece->IsVisitedByEnergy = true;
        // An exact match ends the loop too, leaving nothing to share.
        if (piece->LockLevel() >= amount) {
            items.emplace_back(piece, amount);
            break;
        }
        items.emplace_back(piece, piece->LockLevel());
        amount -= piece->LockLevel();
    }
    // Both branches above list the piece they marked, so this walk clears every mark.
    for (const ItemToUnlock& item : items) item.MRG_NodeData->IsVisitedByEnergy = false;
    return items;
}

void MRG_EnergyManager::ReleaseEnergy(const std::vector<ItemToUnlock>& items) {
    for (const ItemToUnlock& item : items) Unlock(item);
}

void MRG_EnergyManager::ReleaseEnergy(const ItemToUnlock& item) { Unlock(item); }

void MRG_EnergyManager::Unlock(const ItemToUnlock& item) {
    if (!item.MRG_NodeData) return;
    // A piece without a visual or lock text still absorbs its share; only the pulse is skipped.
    item.MRG_NodeData->AbsorbEnergy(item.Amount);
    if (MRG_ClickableNode* visual = item.MRG_NodeData->ClickableNode())
        if (engine::TextRenderer* lock = visual->_lockedObjectText.Get())
            Root::Extensions::DoPulse(&lock->GetGameObject(), LOCK_PULSE_TIME);
}

void MRG_EnergyManager::AddEnergyOrbInAction(const std::shared_ptr<MRG_NodeData_EnergyOrb>& orb) {
    if (orb) EnergyOrbInAction.push_back(orb);
}

void MRG_EnergyManager::RemoveEnergyOrbInAction(const MRG_NodeData_EnergyOrb& orb) {
    std::erase_if(EnergyOrbInAction, [&orb](const std::weak_ptr<MRG_NodeData_EnergyOrb>& entry) {
        // Entries whose orb is gone are dropped along with the given one.
        const std::shared_ptr<MRG_NodeData_EnergyOrb> held = entry.lock();
        return !held || held.get() == &orb;
    });
}

std::vector<std::shared_ptr<MRG_NodeData_EnergyOrb>> MRG_EnergyManager::OrbsInAction() const {
    std::vector<std::shared_ptr<MRG_NodeData_EnergyOrb>> orbs;
    // Expired entries are skipped but stay listed; the returned pointers keep their orbs alive
    // while the caller holds them.
    for (const auto& entry : EnergyOrbInAction)
        if (std::shared_ptr<MRG_NodeData_EnergyOrb> orb = entry.lock()) orbs.push_back(std::move(orb));
    return orbs;
}

}  // namespace Merge
