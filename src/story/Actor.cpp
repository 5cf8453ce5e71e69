#include "story/Actor.h"

namespace Root {

void Actor::Init(const std::string& initAnimationName, const std::string& initGenericName) {
    initialized_ = true;
    skeleton_ = SkeletonType::Default;
    flip_ = false;
    animationName_ = initAnimationName.empty() ? IdleAnimationName : initAnimationName;
    genericName_ = initGenericName;
}

void Actor::SetSkeleton(SkeletonType skel, bool flip) {
    const int value = static_cast<int>(skel);
    const SkeletonType type = value >= 0 && value <= 4 ? skel : SkeletonType::Default;
    if (type == skeleton_ && flip == flip_) return;
    skeleton_ = type;
    flip_ = flip;
    ++skeletonChanges_;
}

}  // namespace Root
