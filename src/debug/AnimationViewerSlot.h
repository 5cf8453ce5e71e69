#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Button;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace Root {

// One preview of the animation viewer: an animation of a skeleton looping on unscaled time
// (so it moves while the level is paused), its name, and a button that copies the name.
class AnimationViewerSlot : public engine::Component {
public:
    // The runtime's skeleton on the slot's object; a UI graphic beside it draws it in the slot.
    engine::Weak<engine::SkeletonAnimation> skeletonGraphic;
    engine::Weak<engine::Text> animationName;
    engine::Weak<engine::Button> copyButton;

    void Start() override;

    // Clears the skeleton, gives it the data, sets the animation looping on track 0 on
    // unscaled time, poses it once and shows the animation's name.
    void SetAnimation(std::shared_ptr<const engine::SkeletonData> skeletonData, const engine::SkeletonData::Animation& animation);
    void CopyAnimationNameToClipboard();
    const std::string& AnimationName() const { return name_; }

private:
    std::string name_;
};

}  // namespace Root
