/*
 * Clearing an ice tile takes the board rules' ice damage from the opponent of the duellist passed
 * in and flies the tile to that opponent's health bar; without an opponent there is no damage and
 * no target.
 */
#include "mechanics/match3/M3_IceNode.h"

#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_IDuellist.h"

namespace Match3 {

void M3_IceNode::OnDestroyAction(M3_IDuellist* character, int x, int y) {
    M3_NodePiece::OnDestroyAction(character, x, y);
    if (M3_IDuellist* acted = character ? character->Opponent() : nullptr) acted->TakeIceDamage(M3_BoardManager::CurrentRules().defaultIceDamage);
    FlyToTarget(character, x, y);
}

engine::GameObject* M3_IceNode::GetTargetToFly(M3_IDuellist* character) const {
    const M3_IDuellist* owner = character ? character->Opponent() : nullptr;
    return owner ? owner->HealthBarHandle() : nullptr;
}

}  // namespace Match3
