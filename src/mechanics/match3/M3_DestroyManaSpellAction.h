#pragma once
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

// Drains every pool of the opponent.
class M3_DestroyManaSpellAction : public M3_SpellAction {
public:
    static constexpr int AMOUNT_OF_MANA_TO_DECREASE = 25;

    void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) override;
};

}  // namespace Match3
