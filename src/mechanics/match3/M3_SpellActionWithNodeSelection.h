#pragma once
#include "mechanics/match3/M3_NodeTypeEnum.h"
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

// An action that first asks the player to pick a tile type: the gameplay core waits in
// selection mode, and the pick runs InvokeSpellWithNodeSelected. A cancelled pick costs nothing.
class M3_SpellActionWithNodeSelection : public M3_SpellAction {
public:
    // Only in the caster's own turn.
    void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) override;
    virtual void InvokeSpellWithNodeSelected(M3_NodeTypeEnum nodeType, const SpendMana& callbackToSpendMana) = 0;
};

}  // namespace Match3
