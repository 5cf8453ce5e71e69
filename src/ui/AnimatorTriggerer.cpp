/*
 * Passes trigger names to an Animator, taken from its own object when none was assigned, and
 * ignores them without one.
 */
#include "ui/AnimatorTriggerer.h"

#include "engine/core/GameObject.h"
#include "engine/anim/Animator.h"

namespace Root {

void AnimatorTriggerer::Awake() {
    if (!animator) animator.Reset(GetComponent<engine::Animator>());
}

void AnimatorTriggerer::SetTrigger(const std::string& name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

}  // namespace Root
