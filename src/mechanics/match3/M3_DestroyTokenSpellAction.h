#pragma once
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

// Clears every tile of one drawn type for the caster, in its turn and on a board at rest.
class M3_DestroyTokenSpellAction : public M3_SpellAction {
public:

    void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) override;
};

}  // namespace Match3
