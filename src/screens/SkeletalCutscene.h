#pragma once
#include "engine/core/Weak.h"
#include "screens/Cutscene.h"

namespace engine {
class SkeletonAnimation;
}

namespace Root {

// A cutscene piece played by a skeletal animation: shown, its animation once on track 0,
// hidden again when it completes. Without an animation it finishes at once.
class SkeletalCutscene : public Cutscene {
public:
    engine::Weak<engine::SkeletonAnimation> skeletonAnimation;  // optional

    void Play() override {}    // TODO(frontend)
    void Finish() override {}  // TODO(frontend)
    using Cutscene::Play;
};

}  // namespace Root
