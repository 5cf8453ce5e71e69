/*
 * Spends mana only when AddTimedModifier returns true, so a cast whose three-turn modifier is
 * refused costs the caster nothing.
 */
#include "mechanics/match3/M3_DefenseSpellAction.h"

#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_CONSTANTS.h"

namespace Match3 {

void M3_DefenseSpellAction::InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) {
    if (AddTimedModifier(castingCharacter, "*0.5", M3_CONSTANTS::ALL_DAMAGE_RECEIVED_MODIFIER, durationInTurns))
        Spend(callbackToSpendMana);
}

}  // namespace Match3
