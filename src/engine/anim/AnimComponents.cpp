#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenOnStart.h"

namespace engine {

void RegisterAnimationComponents() {
    RegisterAnimatorComponents();
    RegisterSkeletonComponents();
    RegisterTweenComponents();
}

}  // namespace engine
