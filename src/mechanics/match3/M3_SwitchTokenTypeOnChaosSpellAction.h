#pragma once
#include "mechanics/match3/M3_SpellActionWithNodeSelection.h"

namespace Match3 {

// Every tile of the picked type becomes chaos mana.
class M3_SwitchTokenTypeOnChaosSpellAction : public M3_SpellActionWithNodeSelection {
public:
    // Only on a board at rest and for a tile type other than chaos mana.
    void InvokeSpellWithNodeSelected(M3_NodeTypeEnum nodeType, const SpendMana& callbackToSpendMana) override;
};

}  // namespace Match3
