/*
 * Keeps the state of things to find on a pair of pictures: it resets them between runs, passes
 * animation triggers to a thing and its twin, and switches the twin's collider. The growing kind
 * adds a routine that adds up frame time, steps an animator integer through its states and turns
 * on its own collider at the end. InitGrowingObject has to set the times and the parameter name
 * before StartGrowing. Starting, resetting or finishing stops the earlier routine first, so two
 * never write the state at once.
 */
#include "minigames/HiddenDifference.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace Root {

namespace {

// Accepts null, so callers can pass a weak handle's Get() without testing it first.
engine::Collider2D* ColliderOf(const engine::Component* component) {
    return component ? component->GetComponent<engine::Collider2D>() : nullptr;
}

}  // namespace

// --- Difference ----------------------------------------------------------------------------

void HiddenDifference::InitDifference(const std::function<void()>& /*action*/) {
    // A candidate hidden when the run was set up is not among the run's elements: it learns
    // its minigame here, so its taps reach it once it is shown.
    Init();
    animator_.Reset(GetComponent<engine::Animator>());
    ToggleChecks(false);
    isActive = true;
}

void HiddenDifference::RestartToInitialState() {
    // A search candidate left hidden this run was never to be found: it stays out of play.
    if (isActive || !GetGameObject().ActiveSelf()) return;
    if (engine::Animator* animator = animator_.Get()) animator->SetTrigger("reset");
    // Undoes DisableOriginalEquivalentButtonCollider, so the twin can be tapped again in the new
    // run.
    SetTwinCollider(true);
    isActive = true;
}

void HiddenDifference::TriggerAnimation(const std::string& trigger) {
    if (engine::Animator* animator = animator_.Get()) animator->SetTrigger(trigger);
    if (MinigameElementButton* twin = originalEquivalentButton.Get())
        if (auto* animator = twin->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void HiddenDifference::ToggleChecks(bool show) {
    for (const engine::Weak<engine::GameObject>& check : checkImages)
        if (engine::GameObject* mark = check.Get()) mark->SetActive(show);
}

void HiddenDifference::DisableOriginalEquivalentButtonCollider() { SetTwinCollider(false); }

void HiddenDifference::SetTwinCollider(bool enabled) {
    if (engine::Collider2D* collider = ColliderOf(originalEquivalentButton.Get())) collider->SetEnabled(enabled);
}

// --- Growing object ------------------------------------------------------------------------

void GrowingObject::InitGrowingObject(std::function<void()> action, const std::string& parameterName, float timeToGrow,
                                      int states) {
    TimeToGrow = timeToGrow;
    onComplete = std::move(action);
    onGrowTrigger = parameterName;
    ammountOfStates = states;
    isActive = true;
    currentTimeState = 0;
    stateIndex = 1;
    // An equal share per state: 6 seconds over 3 states gives 2. Without states the whole time is
    // one share, which avoids a division by zero.
    growTreshold = states > 0 ? timeToGrow / static_cast<float>(states) : timeToGrow;
    // Tappable only once grown: a run must not inherit the collider a finished run left on.
    StopRoutine(growing_);
    SetCollider(false);
}

void GrowingObject::DivideTimeOnStates(int states) {
    if (states > 0) growTreshold = TimeToGrow / static_cast<float>(states);
}

void GrowingObject::StartGrowing() {
    StopRoutine(growing_);
    growing_ = StartRoutine(Grow());
}

engine::Routine GrowingObject::Grow() {
    // Copied once, so DivideTimeOnStates called during growth takes effect only at the next
    // StartGrowing.
    const float d = growTreshold;
    // Starts one share before the next change, so the current state is shown for a full share
    // first. After an init with 6 seconds and 3 states, t begins at -2, state 2 comes at 0 and
    // state 3 at 2.
    float t = stateIndex > 0 ? currentTimeState - d : 0;
    for (;;) {
        if (t >= TimeToGrow) {
            // The callback runs before the collider is turned on, so code inside it still finds
            // the object untappable.
            if (onComplete) onComplete();
            EnableObjectCollider();
            co_return;
        }
        t += GetWorld().GetTime().DeltaTime();
        if (t >= currentTimeState && stateIndex < ammountOfStates) {
            ++stateIndex;
            SetParameter(stateIndex);
            // Not moved on at the last state, since no further change is due; from then on only
            // TimeToGrow matters.
            if (stateIndex < ammountOfStates) currentTimeState += d;
        }
        co_await engine::NextFrame{};
    }
}

void GrowingObject::SetState(int index) {
    if (index <= 0) return;
    currentTimeState += static_cast<float>(index) * growTreshold;
    SetParameter(index);
    stateIndex = index;
    currentTimeState += growTreshold;
}

// Jumps to the end without waiting. The routine is stopped first so it cannot write an earlier
// state afterwards, and onComplete is not called on this path.
void GrowingObject::SetFinalState() {
    StopRoutine(growing_);
    stateIndex = ammountOfStates;
    SetParameter(ammountOfStates);
    EnableObjectCollider();
}

void GrowingObject::EnableObjectCollider() { SetCollider(true); }

bool GrowingObject::ColliderEnabled() const {
    const engine::Collider2D* collider = ColliderOf(this);
    return collider && collider->Enabled();
}

void GrowingObject::TriggerAnimation(const std::string& trigger) {
    HiddenDifference::TriggerAnimation(trigger);
    // Zero is a value the growth itself does not use: Grow writes 2 and up, and a reset writes 1.
    SetParameter(0);
}

// The growing part is reset even when the base call returns early for a thing still to be found.
// The state index and times keep their values, so growing from the beginning again needs
// InitGrowingObject.
void GrowingObject::RestartToInitialState() {
    StopRoutine(growing_);
    SetCollider(false);
    SetParameter(1);
    HiddenDifference::RestartToInitialState();
}

void GrowingObject::SetParameter(int value) {
    // Looks the animator up when none is cached, because a state can be set before InitDifference
    // has run. An empty parameter name writes nothing.
    if (engine::Animator* animator = animator_.Get() ? animator_.Get() : GetComponent<engine::Animator>())
        if (!onGrowTrigger.empty()) animator->SetInteger(onGrowTrigger, value);
}

void GrowingObject::SetCollider(bool enabled) {
    if (engine::Collider2D* collider = ColliderOf(this)) collider->SetEnabled(enabled);
}

}  // namespace Root
