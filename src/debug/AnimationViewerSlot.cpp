/*
 * Fills one preview slot: SetAnimation stores the animation's name and sets the skeleton playing,
 * and the button wired in Start copies that stored name.
 */
#include "debug/AnimationViewerSlot.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Root {

void AnimationViewerSlot::Start() {
    if (engine::Button* button = copyButton.Get()) button->onClick.Add(this, [this] { CopyAnimationNameToClipboard(); });
}

void AnimationViewerSlot::SetAnimation(std::shared_ptr<const engine::SkeletonData> skeletonData,
                                       const engine::SkeletonData::Animation& animation) {
    // Kept before the skeleton is looked up, so copying works even when the slot has no skeleton.
    name_ = animation.name;
    if (engine::SkeletonAnimation* skeleton = skeletonGraphic.Get()) {
        skeleton->ClearTracks();
        skeleton->SetSkeletonData(std::move(skeletonData));
        skeleton->SetToSetupPose();
        skeleton->SetAnimation(0, animation.name, true);
        skeleton->unscaledTime = true;
        // A zero step poses the skeleton at once without moving the animation on from its start.
        skeleton->Advance(0);
    }
    if (engine::Text* label = animationName.Get()) label->text = animation.name;
}

void AnimationViewerSlot::CopyAnimationNameToClipboard() { engine::Input::Of(GetWorld()).SetClipboardText(name_); }

}  // namespace Root
