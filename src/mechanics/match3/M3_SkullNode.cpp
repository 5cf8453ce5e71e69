/*
 * Clearing this tile hurts the opponent of the character passed in, and the tile flies to that
 * opponent's health bar.
 */
#include "mechanics/match3/M3_SkullNode.h"

#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_IDuellist.h"

namespace Match3 {

void M3_SkullNode::OnDestroyAction(M3_IDuellist* character, int x, int y) {
    M3_NodePiece::OnDestroyAction(character, x, y);
    // Without a character or an opponent no damage is dealt, yet the flight is still requested.
    if (M3_IDuellist* acted = character ? character->Opponent() : nullptr) acted->TakeDamage(M3_BoardManager::CurrentRules().defaultTileDamage);
    FlyToTarget(character, x, y);
}

engine::GameObject* M3_SkullNode::GetTargetToFly(M3_IDuellist* character) const {
    const M3_IDuellist* owner = character ? character->Opponent() : nullptr;
    return owner ? owner->HealthBarHandle() : nullptr;
}

}  // namespace Match3
