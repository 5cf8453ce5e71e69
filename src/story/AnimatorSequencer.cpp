/*
 * Runs a coroutine that waits before the first trigger and after each one; a record whose animator
 * is gone still takes its delay.
 */
#include "story/AnimatorSequencer.h"

#include "engine/anim/Animator.h"

namespace Root {

void AnimatorSequencer::Start() { StartRoutine(Sequence()); }

engine::Routine AnimatorSequencer::Sequence() {
    co_await engine::WaitSeconds{delay};
    for (const AnimatorTrigger& record : animatorTriggers) {
        if (engine::Animator* animator = record.animator.Get()) animator->SetTrigger(record.trigger);
        co_await engine::WaitSeconds{delay};
    }
}

}  // namespace Root
