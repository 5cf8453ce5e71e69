/*
 * Records the sprites of an object's child images as frame lists in the UI config, one list per
 * known skin type. Init gathers the images and captures into the current game skin; CaptureInto
 * can also run before Init and then gathers them itself.
 */
#include "ui/AnimationSkinTemplate.h"

#include "engine/core/GameObject.h"
#include "ui/Image.h"
#include "ui/ROOT_UIConfig.h"

namespace Root {

void AnimationSkinTemplate::Init() {
    if (!animationSkinTypes) return;  // left shown: it is no template without types
    CollectImages();
    SkinTemplate::Init();
    if (ROOT_UIConfig* skin = GameSkin()) CaptureInto(*skin);
}

void AnimationSkinTemplate::CollectImages() {
    _images.clear();
    for (const auto& child : gameObject()->Children()) _images.emplace_back(child->GetComponent<Image>());
    collected_ = true;
}

void AnimationSkinTemplate::CaptureInto(ROOT_UIConfig& skin) {
    if (!animationSkinTypes) return;
    if (!collected_) CollectImages();
    for (AnimationSkinType type : *animationSkinTypes)
        if (KnownType(type)) Capture(*skin.GetAnimationSkin(type, true));
}

void AnimationSkinTemplate::Capture(std::vector<engine::Sprite>& frames) const {
    frames.clear();
    // An image that is missing or gone still adds an empty sprite, so frame numbers keep matching
    // child order.
    for (const engine::Weak<Image>& image : _images) frames.push_back(image ? image->sprite : engine::Sprite{});
}

}  // namespace Root
