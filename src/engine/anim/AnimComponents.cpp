#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/physics/ColliderHighlight.h"
#include "engine/physics/Physics2D.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenOnStart.h"

namespace engine {

void RegisterAnimationComponents() {
    RegisterAnimatorComponents();
    RegisterPhysics2DComponents();
    RegisterSkeletonComponents();
    RegisterTweenComponents();
}

}  // namespace engine
