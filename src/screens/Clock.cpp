/*
 * Drives a countdown animation whose speed is derived from the playing timeline's length. Init
 * must come first, as it finds the animator and works out the speed; StartClock then sets the clip
 * going and StopClock freezes it. Clip events come back through the receivers registered in Awake,
 * and the final one is passed on to the event manager.
 */
#include "screens/Clock.h"

#include <cmath>

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Root {

void Clock::Awake() {
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    // The names are matched as text with the events in the clips, so a renamed event no longer
    // reaches its handler.
    receivers.Add(this, "OnClockFinish", [this](const engine::AnimationEvent&) { OnClockFinish(); });
    receivers.Add(this, "FreezeEnter", [this](const engine::AnimationEvent&) { FreezeEnter(); });
    receivers.Add(this, "FreezeLeave", [this](const engine::AnimationEvent&) { FreezeLeave(); });
}

// For 61 seconds the result is 1 / 60, so a one-second clip lasts 60 seconds. NaN and infinity
// also give 0.
float Clock::SpeedFor(float wholeTime) {
    if (!std::isfinite(wholeTime) || wholeTime <= 1) return 0;
    return 1 / (wholeTime - 1);
}

void Clock::Init() {
    _animator.Reset(GetGameObject().GetComponent<engine::Animator>());
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->speed = 1;
    animator->SetTrigger(RESET_TRIGGER);
    animator->SetTrigger(INIT_TRIGGER);
    ROOT_Timeline* timeline = ROOT_Timeline::Playing();
    // No playing timeline counts as a length of 0, which gives speed 0.
    _clockSpeed = SpeedFor(timeline ? timeline->WholeTime() : 0);
}

void Clock::StartClock() {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->SetTrigger(COUNTDOWN_TRIGGER);
    animator->SetFloat(COUNTDOWN_SPEED, _clockSpeed);
}

// Only the speed drops to 0, so the animation holds its position; StartClock sets the stored speed
// again.
void Clock::StopClock() {
    if (engine::Animator* animator = _animator.Get()) animator->SetFloat(COUNTDOWN_SPEED, 0);
}

namespace {

engine::Animator* ParentAnimator(engine::GameObject& object, engine::Weak<engine::Animator>& cache) {
    // Looked up once and then kept; while no animator is found, the next call tries again.
    if (!cache) {
        engine::Transform* parent = object.GetTransform().Parent();
        if (parent) cache.Reset(parent->gameObject()->GetComponent<engine::Animator>());
    }
    return cache.Get();
}

}  // namespace

// The clock and its parent have separate animators, and each gets its own trigger; either may be
// missing.
void Clock::FreezeEnter() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(FREEZE_ENTER_TRIGGER);
    if (engine::Animator* parent = ParentAnimator(GetGameObject(), _parentAnimator)) parent->SetTrigger(START_FREEZE_TRIGGER);
}

void Clock::FreezeLeave() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(FREEZE_LEAVE_TRIGGER);
    if (engine::Animator* parent = ParentAnimator(GetGameObject(), _parentAnimator)) parent->SetTrigger(END_FREEZE_TRIGGER);
}

void Clock::OnClockFinish() {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnClockFinished();
}

}  // namespace Root
