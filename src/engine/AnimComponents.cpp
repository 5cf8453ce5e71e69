/*
 * Registers the animator, 2D physics, skeleton and tween components in one call that runs each
 * module's own registration function in turn.
 */
#include "engine/AnimComponents.h"

#include "engine/Animator.h"
#include "engine/ColliderHighlight.h"
#include "engine/Physics2D.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TweenOnStart.h"

namespace engine {

void RegisterAnimationComponents() {
    RegisterAnimatorComponents();
    RegisterPhysics2DComponents();
    RegisterSkeletonComponents();
    RegisterTweenComponents();
}

}  // namespace engine
