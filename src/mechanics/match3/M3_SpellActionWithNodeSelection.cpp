#include "mechanics/match3/M3_SpellActionWithNodeSelection.h"

#include <memory>

#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_GameplayCore.h"

namespace Match3 {

void M3_SpellActionWithNodeSelection::InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) {
    M3_GameplayCore* core = castingCharacter.GameplayCore();
    if (!core || !castingCharacter.IsCurrentTurn) return;
    // The core may outlive the spell's owner: the continuation keeps its own hold on the action.
    core->SwitchIntoNodeSelectionMode(
        [self = std::static_pointer_cast<M3_SpellActionWithNodeSelection>(shared_from_this()),
         callbackToSpendMana](M3_NodeTypeEnum nodeType) { self->InvokeSpellWithNodeSelected(nodeType, callbackToSpendMana); });
}

}  // namespace Match3
