/*
 * Gives spell actions a balance modifier that ends by itself. The balance manager creates the
 * modifier, and the turn countdown manager later runs the callback that takes it away.
 */
#include "mechanics/match3/M3_SpellAction.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_TurnCountDownManager.h"

namespace Match3 {

bool M3_SpellAction::AddTimedModifier(const M3_Character& caster, const std::string& modifier, const std::string& parameter,
                                      int turns) {
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    M3_TurnCountDownManager* countDowns = Root::Reach<M3_TurnCountDownManager>();
    if (!balance || !countDowns) {
        // Without its countdown the effect would last the whole level.
        Root::ROOT_DebugManager::LogError("A timed spell needs the balance and the turn countdown managers");
        return false;
    }
    // The modifier is added before the timer because the timer's callback must hold the very
    // object it will remove.
    std::shared_ptr<Root::BalanceParameterModifier> added =
        balance->AddTemporaryModifier(modifier, parameter, caster.CharacterName());
    if (!added) return false;
    // The player's effects run through the computer's turns, and the other way round.
    const bool tickAfterAITurn = caster.Type() != M3_CharacterType::AI;
    // The callback shares ownership of the modifier but holds the balance manager weakly, so if
    // that manager is gone when the countdown ends, the removal is skipped.
    countDowns->AddTurnTimer(tickAfterAITurn, turns, [kept = engine::Weak<Root::ROOT_BalanceManager>(balance), added] {
        if (Root::ROOT_BalanceManager* owner = kept.Get()) owner->RemoveTemporaryModifier(added);
    });
    return true;
}

}  // namespace Match3
