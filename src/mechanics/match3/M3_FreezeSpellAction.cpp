/*
 * Deals 10 ice damage through the opponent's TakeIceDamage before spending mana; without an
 * opponent it returns and nothing is spent.
 */
#include "mechanics/match3/M3_FreezeSpellAction.h"

#include "mechanics/match3/M3_Character.h"

namespace Match3 {

void M3_FreezeSpellAction::InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) {
    M3_Character* opponent = castingCharacter.Opponent();
    if (!opponent) return;
    opponent->TakeIceDamage(FREEZE_SPELL_DAMAGE);
    Spend(callbackToSpendMana);
}

}  // namespace Match3
