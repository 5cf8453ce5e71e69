/*
 * Takes 25 from the opponent's chaos, sun, moon and star pools in turn and then spends the
 * caster's mana; without an opponent nothing is drained or spent.
 */
#include "mechanics/match3/M3_DestroyManaSpellAction.h"

#include "mechanics/match3/M3_Character.h"

namespace Match3 {

void M3_DestroyManaSpellAction::InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) {
    M3_Character* opponent = castingCharacter.Opponent();
    if (!opponent) return;
    for (const M3_ManaType pool : {M3_ManaType::manaChaos, M3_ManaType::manaSun, M3_ManaType::manaMoon, M3_ManaType::manaStar})
        opponent->DecreaseManaValue(pool, AMOUNT_OF_MANA_TO_DECREASE);
    Spend(callbackToSpendMana);
}

}  // namespace Match3
