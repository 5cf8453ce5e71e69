/*
 * Shows and hides a creature, with an animation where one can play and at once otherwise. Show
 * picks the direction and either fires an animator trigger or calls the matching handler directly.
 * The two handlers do the real switching of picture, hole, visible flag and collider, so both ways
 * end in the same state.
 */
#include "mechanics/time_management/shell/Critter.h"

#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

namespace {

// A clip that never plays would leave the critter half out: without the trigger the change
// happens at once.
bool CanAnimate(engine::Animator* animator, const char* trigger) {
    return animator && animator->HasController() && animator->HasParameter(trigger);
}

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void Critter::Awake() {
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    // The clips reach these handlers by event name, so the strings must match the names set in the
    // animations.
    receivers.Add(this, "OnShowAnimationStart", [this](const engine::AnimationEvent&) { OnShowAnimationStart(); });
    receivers.Add(this, "OnHideAnimationEnd", [this](const engine::AnimationEvent&) { OnHideAnimationEnd(); });
    if (!Mechanics::MechanicsConnector::IsThisMechanicConnected(Mechanics::MechanicsEnum::TIME_MANAGEMENT))
        if (engine::GameObject* parent = GetGameObject().Parent()) parent->SetActive(false);
}

void Critter::Init() {
    _animator.Reset(GetComponent<engine::Animator>());
    _collider.Reset(GetComponent<engine::BoxCollider2D>());
    // With all three flags false this takes the direct hide path, so the critter starts hidden
    // without needing an animator.
    Show(false, false, false);
}

void Critter::Show(bool show, bool animate, bool instantShow) {
    engine::Animator* animator = _animator.Get();
    // A plain show while blocked falls through to the hide branch below, so it also puts a visible
    // critter away.
    if (instantShow || (show && !showBlocked)) {
        // Sent before the trigger, so on an animated show the listener is told while visible may
        // still be false.
        if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCritterShowed(this);
        if (animate && CanAnimate(animator, SHOW_TRIGGER)) animator->SetTrigger(SHOW_TRIGGER);
        else OnShowAnimationStart();
        return;
    }
    // On an animated hide the critter stays visible, and its collider unchanged, until the clip's
    // end event arrives.
    if (animate && CanAnimate(animator, HIDE_TRIGGER)) animator->SetTrigger(HIDE_TRIGGER);
    else OnHideAnimationEnd();
}

void Critter::OnShowAnimationStart() {
    SetActive(critter, true);
    SetActive(hole, showHole);
    visible = true;
    if (engine::BoxCollider2D* collider = _collider.Get()) collider->SetEnabled(true);
}

void Critter::OnHideAnimationEnd() {
    SetActive(critter, false);
    SetActive(hole, false);
    visible = false;
    TurnOffInput();
}

void Critter::TurnOffInput() {
    if (engine::BoxCollider2D* collider = _collider.Get()) collider->SetEnabled(false);
}

}  // namespace TimeManagement
