#include "mechanics/time_management/model/ActionOperative.h"

#include "core/FindCached.h"
#include "mechanics/framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "story/Actor.h"

namespace TimeManagement {

void ActionOperative::Init(ActionOperativeTarget* homeTarget) {
    _operativesHomeTarget.Reset(homeTarget);
    static Root::FindSlot<Root::ROOT_BalanceManager> balanceSlot;
    if (Root::ROOT_BalanceManager* balance = Root::FindCached(balanceSlot)) {
        _idleMinTreshold = balance->GetValueFloat("idleMinTime", 5);
        _idleMaxTreshold = balance->GetValueFloat("idleMaxTime", 10);
    }
    Idle();
}

void ActionOperative::Idle() {
    Root::Actor* actor = GetActor() ? GetActor() : GetComponent<Root::Actor>();
    if (actor) {
        const ActionOperativeTarget* home = _operativesHomeTarget.Get();
        actor->PlayAnimation(home ? home->_ambientAnimation : Root::Actor::IdleAnimationName, true);
    }
    _currentState = State::Idle;
}

void ActionOperative::ResetToIdle() {
    ActionOperativeTarget* home = _operativesHomeTarget.Get();
    if (!home || !home->node.Get() || Current() == home->node.Get()) {
        Idle();
        return;
    }
    _currentState = State::Moving;
    WalkTo(home, [this] { Idle(); }, [this] { Idle(); }, false, "");
}

}  // namespace TimeManagement
