/*
 * Leaves the clearing to the caster's DestroyTokens and spends mana only when that returns true.
 */
#include "mechanics/match3/M3_DestroyTokenSpellAction.h"

#include "mechanics/match3/M3_Character.h"

namespace Match3 {

void M3_DestroyTokenSpellAction::InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) {
    if (castingCharacter.DestroyTokens()) Spend(callbackToSpendMana);
}

}  // namespace Match3
