#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Root {

// A story character. Least form: it keeps the animation it was set up with and the skeleton
// it was switched to; the skeletal animation of each skeleton type comes with the story scenes.
class Actor : public engine::Component {
public:
    enum class SkeletonType { S = 0, E = 1, N = 2, Sit = 3, Boat = 4, Default = 5 };

    // Sets the character up on the default skeleton, playing the given animation (the idle one
    // when empty).
    void Init(const std::string& initAnimationName, const std::string& initGenericName);
    // Switches to the type's skeleton (any value out of range is the default one), mirrored
    // when flip; nothing when type and mirroring are unchanged.
    void SetSkeleton(SkeletonType skel, bool flip);

    bool Initialized() const { return initialized_; }
    const std::string& AnimationName() const { return animationName_; }
    const std::string& GenericName() const { return genericName_; }
    SkeletonType Skeleton() const { return skeleton_; }
    bool Flipped() const { return flip_; }
    // How often SetSkeleton changed the skeleton or its mirroring.
    int SkeletonChanges() const { return skeletonChanges_; }

    static inline const std::string IdleAnimationName = "idle";

private:
    bool initialized_ = false;
    std::string animationName_, genericName_;
    SkeletonType skeleton_ = SkeletonType::Default;
    bool flip_ = false;
    int skeletonChanges_ = 0;
};

}  // namespace Root
