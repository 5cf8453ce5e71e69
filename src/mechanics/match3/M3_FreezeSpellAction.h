#pragma once
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

// Ice damage to the opponent.
class M3_FreezeSpellAction : public M3_SpellAction {
public:
    static constexpr int FREEZE_SPELL_DAMAGE = 10;

    void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) override;
};

}  // namespace Match3
