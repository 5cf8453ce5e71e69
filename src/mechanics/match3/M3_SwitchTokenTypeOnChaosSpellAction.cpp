/*
 * Turns the tiles of the picked type into chaos mana, then takes the spell's cost.
 */
#include "mechanics/match3/M3_SwitchTokenTypeOnChaosSpellAction.h"

#include "core/Reach.h"
#include "mechanics/match3/M3_MatchCascade.h"

namespace Match3 {

void M3_SwitchTokenTypeOnChaosSpellAction::InvokeSpellWithNodeSelected(M3_NodeTypeEnum nodeType,
                                                                       const SpendMana& callbackToSpendMana) {
    // Chaos into chaos would change nothing and still be paid for.
    if (nodeType == M3_NodeTypeEnum::None || nodeType == M3_NodeTypeEnum::Empty || nodeType == M3_NodeTypeEnum::ChaosMana)
        return;
    M3_MatchCascade* board = Root::Reach<M3_MatchCascade>();
    // A missing or still moving board refuses the cast, and the cost is not taken.
    if (!board || board->IsBoardMoving) return;
    board->SwithTokenTypesOnBoard(nodeType, M3_NodeTypeEnum::ChaosMana);
    // Spending comes last, so each early return above leaves the caster's mana alone.
    Spend(callbackToSpendMana);
}

}  // namespace Match3
