/*
 * Clearing this tile adds ManaPerTile to the given character's star pool, and the tile flies to
 * that character's star bar.
 */
#include "mechanics/match3/M3_StarManaNode.h"

#include "mechanics/match3/M3_IDuellist.h"

namespace Match3 {

void M3_StarManaNodePiece::OnDestroyAction(M3_IDuellist* character, int x, int y) {
    M3_NodePiece::OnDestroyAction(character, x, y);
    // Without a character no mana is credited.
    if (M3_IDuellist* acted = character) acted->IncreaseManaValue(M3_ManaPool::Star, ManaPerTile);
    FlyToTarget(character, x, y);
}

engine::GameObject* M3_StarManaNodePiece::GetTargetToFly(M3_IDuellist* character) const {
    const M3_IDuellist* owner = character;
    return owner ? owner->ManaBarHandle(M3_ManaPool::Star) : nullptr;
}

}  // namespace Match3
