/*
 * Declares the spell action whose one tuning value, the 10 points healed per cast, is fixed at
 * compile time.
 */
#pragma once
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

// Heals the caster.
class M3_HealSpellAction : public M3_SpellAction {
public:
    static constexpr int DEFAULT_HEALTH_POINTS_TEST = 10;

    void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) override;
};

}  // namespace Match3
