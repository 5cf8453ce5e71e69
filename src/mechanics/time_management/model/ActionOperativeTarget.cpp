/*
 * Takes an action worker through one errand: picked up at home, sent to a customer's place, at
 * work there, then home again. Interact receives both taps and arrivals, and whether the object
 * has a TM_OrderTarget decides which role the place plays. A tap on a customer's place starts the
 * walk, whose arrival calls Interact again and so starts ServeAction, which may hand over to
 * PostWorkAction. The busy flag and the current worker stay on the place across both routines, and
 * ResetOperative ends the errand on each way out.
 */
#include "mechanics/time_management/model/ActionOperativeTarget.h"

#include "content/ROOT_AudioManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/TM_ActiveWait.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

namespace {

// Gives 0 without a balance manager, so the waits below are then asked for zero seconds.
float ValueForPlace(const std::string& name, const engine::GameObject& place) {
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    return balance ? balance->GetValueForObject(name, place) : 0;
}

// The customer's countdowns run only while it moves (no freeze) and no minigame interrupts.
bool CountsDown(const TM_Customer& customer) { return customer.IsActive && !LevelState(customer.GetWorld()).MinigameIsActive(); }

// Null covers both a place that is gone and a place without a customer.
TM_Customer* CustomerAt(const engine::Weak<TM_OrderTarget>& place) {
    TM_OrderTarget* target = place.Get();
    return target ? target->customer.Get() : nullptr;
}

}  // namespace

// The order target is looked up again on each call, and the routines started from here rely on
// that cached reference.
void ActionOperativeTarget::Interact(ActionOperative* actionOperative, bool operativeOnTarget) {
    if (!actionOperative) return;
    _orderTarget.Reset(GetComponent<TM_OrderTarget>());
    if (!_orderTarget.Get()) {
        // The home place: a second tap while picked up puts the worker down again.
        if (LevelStaff(GetWorld()).ActionOperativeTargeted()) {
            _targetIsBusy = false;
            actionOperative->ResetToIdle();
        } else {
            LevelStaff(GetWorld()).OnActionOperativeClicked();
            TargetOperative(actionOperative);
        }
        return;
    }
    if (operativeOnTarget) {
        StartRoutine(ServeAction(actionOperative));
        return;
    }
    // Passing true makes the arrival take the branch above instead of starting another walk.
    // Without a picked-up worker the tap does nothing.
    if (LevelStaff(GetWorld()).ActionOperativeTargeted()) MoveOperativeToTarget(actionOperative, this, true);
}

void ActionOperativeTarget::TargetOperative(ActionOperative* actionOperative) {
    if (!actionOperative) return;
    actionOperative->TargetOperative();
    actionOperative->PlayAnimation(workDirection, _waitingAnimation, false);
}

// The flag is cleared before the worker is checked, so the place becomes free even when the worker
// no longer exists.
void ActionOperativeTarget::ResetOperative(ActionOperative* actionOperative) {
    _targetIsBusy = false;
    if (actionOperative) actionOperative->ResetToIdle();
}

void ActionOperativeTarget::MoveOperativeToTarget(ActionOperative* operative, ActionOperativeTarget* operativeTarget,
                                                  bool operativeOnTarget) {
    if (!operative || !operativeTarget) return;
    StopBlinking();
    // The walk can outlast either object, so the callback holds weak references; Interact itself
    // turns away a null worker.
    engine::Weak<ActionOperativeTarget> self(this);
    engine::Weak<ActionOperative> walker(operative);
    operative->MoveToTarget(operativeTarget, [self, walker, operativeOnTarget] {
        if (ActionOperativeTarget* place = self.Get()) place->Interact(walker.Get(), operativeOnTarget);
    });
}

void ActionOperativeTarget::AsignTargetAmbientAnimation(ActionOperative* actionOperative) {
    if (actionOperative) actionOperative->PlayAnimation(workDirection, _ambientAnimation, true);
}

engine::Routine ActionOperativeTarget::ServeAction(ActionOperative* actionOperative) {
    _targetIsBusy = true;
    _currentActionOperative.Reset(actionOperative);
    engine::Weak<ActionOperative> worker(actionOperative);
    TM_OrderTarget* orderTarget = _orderTarget.Get();
    // Nobody to serve on arrival: the worker refuses, and the place waits for that routine to end
    // before sending it home.
    if (!orderTarget || !orderTarget->IsOccupied()) {
        if (ActionOperative* w = worker.Get()) {
            engine::RoutineHandle refusal = w->StartRoutine(w->RefusalRoutine());
            co_await engine::WaitRoutine(refusal);
        }
        ResetOperative(worker.Get());
        co_return;
    }
    if (ActionOperative* w = worker.Get()) w->PlayAnimation(workDirection, _workAnimation, true);
    Root::ROOT_AudioManager* audio = onActionAudioClip ? Root::Reach<Root::ROOT_AudioManager>() : nullptr;
    if (audio) audio->PlaySound(onActionAudioClip);

    const std::function<bool()> present = [this] { return CustomerAt(_orderTarget) != nullptr; };
    // This dereferences the customer unchecked, so it may be called only after "present" has
    // returned true.
    const std::function<bool()> counts = [this] { return CountsDown(*CustomerAt(_orderTarget)); };
    co_await WaitActiveSeconds(GetWorld(), ValueForPlace("actionOperativeWorkTime", GetGameObject()), present, counts);

    // The customer may have left during the wait, so the target is read again and the action takes
    // effect only if somebody is still there.
    TM_OrderTarget* target = _orderTarget.Get();
    if (target && target->customer.Get()) {
        if (auto* actions = Root::Reach<TM_OperativeActionManager>()) actions->ActivateOperativeTargetAction(this);
        if (_usePostWorkAction) {
            // The place stays busy here; PostWorkAction frees it and resets the worker when it
            // ends.
            StartRoutine(PostWorkAction());
            co_return;
        }
        ResetOperative(worker.Get());
        co_return;
    }
    if (audio) audio->StopSound();
    ResetOperative(worker.Get());
}

engine::Routine ActionOperativeTarget::PostWorkAction() {
    // Relies on ServeAction having stored the worker.
    engine::Weak<ActionOperative> worker(_currentActionOperative.Get());
    if (ActionOperative* w = worker.Get()) ModelEvents(GetWorld()).UseCharacterComplete(*w, true);
    TM_OrderTarget* orderTarget = _orderTarget.Get();
    TM_Customer* customer = orderTarget ? orderTarget->customer.Get() : nullptr;
    // Read before OnActionTargetPostPlay, then kept across the wait so that
    // OnActionTargetPostPlayFinish receives the animation from before the post-work phase.
    const std::string lastAnimation = customer ? customer->LastPlayedAnimationName() : std::string();
    if (ActionOperative* w = worker.Get()) w->PlayAnimation(workDirection, _postWorkAnimation, true);
    if (orderTarget) orderTarget->OnActionTargetPostPlay();

    const std::function<bool()> present = [this] { return CustomerAt(_orderTarget) != nullptr; };
    const std::function<bool()> counts = [this] { return CountsDown(*CustomerAt(_orderTarget)); };
    co_await WaitActiveSeconds(GetWorld(), ValueForPlace("actionOperativePostWorkTime", GetGameObject()), present, counts);
    if (TM_OrderTarget* target = _orderTarget.Get()) target->OnActionTargetPostPlayFinish(lastAnimation);
    ResetOperative(worker.Get());
}

}  // namespace TimeManagement
