#pragma once
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

// Doubles the caster's mana gains for a few of the opponent's turns.
class M3_IncreaseManaSpellAction : public M3_SpellAction {
public:
    static constexpr int effectCountDown = 3;

    void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) override;
};

}  // namespace Match3
