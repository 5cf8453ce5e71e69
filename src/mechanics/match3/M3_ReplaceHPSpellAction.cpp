/*
 * Damages the opponent and heals the caster by the same constant, however little health the
 * opponent had; without an opponent no mana is spent.
 */
#include "mechanics/match3/M3_ReplaceHPSpellAction.h"

#include "mechanics/match3/M3_Character.h"

namespace Match3 {

void M3_ReplaceHPSpellAction::InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) {
    M3_Character* opponent = castingCharacter.Opponent();
    if (!opponent) return;
    opponent->TakeDamage(AMOUNT_OF_DAMAGE);
    castingCharacter.Heal(AMOUNT_OF_DAMAGE);
    Spend(callbackToSpendMana);
}

}  // namespace Match3
