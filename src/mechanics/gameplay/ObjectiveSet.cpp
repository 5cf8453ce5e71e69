/*
 * Moves a crown in a straight line to a target in fixed steps. Init arms the flight and activates
 * the object, which puts it at its starting place; the caller then sets StartMoving, and
 * FixedUpdate advances it until OnTargetReached hides the crown and runs the callback.
 */
#include "mechanics/gameplay/ObjectiveSet.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Root {

void ObjectiveSet::Awake() { startPosition = GetTransform().Position(); }

void ObjectiveSet::OnEnable() {
    GetTransform().SetPosition(startPosition);
    StartMoving = false;
}

void ObjectiveSet::Init(engine::Vec3 target, float speed, std::function<void()> onFlyEnd) {
    Target = target;
    MoveSpeed = speed;
    _onFlyEnd = std::move(onFlyEnd);
    // Activation runs OnEnable, which clears StartMoving, so a caller must set that flag after
    // Init.
    GetGameObject().SetActive(true);
    if (engine::GameObject* completed = ObjectiveCompleted.Get()) completed->SetActive(true);
}

void ObjectiveSet::Show() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(SHOW_ANIMATION, -1, 0);
}

void ObjectiveSet::Rotate() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(ROTATE_TRIGGER);
}

void ObjectiveSet::FixedUpdate() {
    if (!StartMoving) return;
    const engine::Vec3 position = GetTransform().Position();
    const engine::Vec3 toTarget = Target - position;
    // At speed 20 and a 0.02 s step the reach is 0.4: from 1.0 away the crown moves to 0.6, then
    // 0.2, then lands. With a speed of zero or more, a zero distance counts as arrival and is not
    // divided by.
    const float step = MoveSpeed * GetWorld().GetTime().FixedDeltaTime();
    const float distance = toTarget.Length();
    // Arrival is this step's reach, not the position read back: a UI object's position goes
    // through its rectangle and need not come back equal to the target.
    const bool arrives = distance <= step;
    GetTransform().SetPosition(arrives ? Target : position + toTarget * (step / distance));
    if (arrives) OnTargetReached();
}

void ObjectiveSet::OnTargetReached() {
    StartMoving = false;
    GetGameObject().SetActive(false);
    // Drops a Rotate trigger that is still pending, so it cannot fire when the crown is next
    // shown.
    if (auto* animator = GetComponent<engine::Animator>()) animator->ResetTrigger(ROTATE_TRIGGER);
    if (_onFlyEnd) _onFlyEnd();
}

}  // namespace Root
