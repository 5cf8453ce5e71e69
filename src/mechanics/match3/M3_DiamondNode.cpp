/*
 * Adds one diamond to the acting duellist for a cleared tile and names that duellist's diamond
 * counter as the flight's target; without a duellist nothing is counted and the target is null.
 */
#include "mechanics/match3/M3_DiamondNode.h"

#include "mechanics/match3/M3_IDuellist.h"

namespace Match3 {

void M3_DiamondNode::OnDestroyAction(M3_IDuellist* character, int x, int y) {
    M3_NodePiece::OnDestroyAction(character, x, y);
    if (M3_IDuellist* acted = character) acted->IncreaseDiamondNumber(1);
    FlyToTarget(character, x, y);
}

engine::GameObject* M3_DiamondNode::GetTargetToFly(M3_IDuellist* character) const {
    const M3_IDuellist* owner = character;
    return owner ? owner->DiamondCounter() : nullptr;
}

}  // namespace Match3
