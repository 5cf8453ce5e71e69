#pragma once
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

// Takes health from the opponent and gives as much to the caster, whoever's turn it is.
class M3_ReplaceHPSpellAction : public M3_SpellAction {
public:
    static constexpr int AMOUNT_OF_DAMAGE = 10;

    void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) override;
};

}  // namespace Match3
