#pragma once
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

// Halves the damage the caster receives for a few of the opponent's turns.
class M3_DefenseSpellAction : public M3_SpellAction {
public:
    static constexpr int durationInTurns = 3;

    void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) override;
};

}  // namespace Match3
