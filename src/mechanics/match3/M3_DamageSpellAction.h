#pragma once
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

// The configuration's spell damage to the opponent, in the caster's turn only.
class M3_DamageSpellAction : public M3_SpellAction {
public:

    void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) override;
};

}  // namespace Match3
