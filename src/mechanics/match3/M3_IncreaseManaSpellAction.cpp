/*
 * Puts a timed "*2" modifier on mana gains and calls Spend only when AddTimedModifier returns
 * true, so a refused effect takes no mana here.
 */
#include "mechanics/match3/M3_IncreaseManaSpellAction.h"

#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_CONSTANTS.h"

namespace Match3 {

void M3_IncreaseManaSpellAction::InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) {
    if (AddTimedModifier(castingCharacter, "*2", M3_CONSTANTS::MANA_GAIN_MODIFIER_NAME, effectCountDown))
        Spend(callbackToSpendMana);
}

}  // namespace Match3
