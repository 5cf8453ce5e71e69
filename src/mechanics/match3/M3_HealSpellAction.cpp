/*
 * Heals the caster by the fixed amount first, then passes the mana callback to Spend, with no
 * condition in between.
 */
#include "mechanics/match3/M3_HealSpellAction.h"

#include "mechanics/match3/M3_Character.h"

namespace Match3 {

void M3_HealSpellAction::InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) {
    castingCharacter.Heal(DEFAULT_HEALTH_POINTS_TEST);
    Spend(callbackToSpendMana);
}

}  // namespace Match3
