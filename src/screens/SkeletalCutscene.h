#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "screens/Cutscene.h"

namespace engine {
class SkeletonAnimation;
}

namespace Root {

// A cutscene piece played by a skeletal animation: shown, its animation (the component's
// configured one) once on track 0, hidden again when it completes. Without an animation it
// finishes at once.
class SkeletalCutscene : public Cutscene {
public:
    engine::Weak<engine::SkeletonAnimation> skeletonAnimation;  // optional

    void Play() override;
    void Finish() override;
    using Cutscene::Play;

private:
    engine::Subscription complete_;
};

}  // namespace Root
