/*
 * Hits the opponent first and calls Spend last, so a cast out of turn or without an opponent
 * returns early and costs no mana.
 */
#include "mechanics/match3/M3_DamageSpellAction.h"

#include "core/Reach.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_MainConfig.h"

namespace Match3 {

void M3_DamageSpellAction::InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) {
    if (!castingCharacter.IsCurrentTurn || !castingCharacter.Opponent()) return;
    const M3_ConfigManager* manager = Root::Reach<M3_ConfigManager>();
    const M3_MainConfig* config = manager ? manager->MainConfig() : nullptr;
    // Without a manager or a main configuration the damage is 30.
    castingCharacter.DamageOpponent(config ? config->DefaultSpellDamage() : 30);
    Spend(callbackToSpendMana);
}

}  // namespace Match3
