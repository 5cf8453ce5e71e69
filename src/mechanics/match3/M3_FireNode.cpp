/*
 * Burns the acting duellist's opponent with the current rules' fire damage and names that
 * opponent's health bar handle as the flight's target; without a duellist or an opponent no damage
 * is dealt and the target is null.
 */
#include "mechanics/match3/M3_FireNode.h"

#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_IDuellist.h"

namespace Match3 {

void M3_FireNode::OnDestroyAction(M3_IDuellist* character, int x, int y) {
    M3_NodePiece::OnDestroyAction(character, x, y);
    if (M3_IDuellist* acted = character ? character->Opponent() : nullptr) acted->TakeFireDamage(M3_BoardManager::CurrentRules().defaultFireDamage);
    FlyToTarget(character, x, y);
}

engine::GameObject* M3_FireNode::GetTargetToFly(M3_IDuellist* character) const {
    const M3_IDuellist* owner = character ? character->Opponent() : nullptr;
    return owner ? owner->HealthBarHandle() : nullptr;
}

}  // namespace Match3
