#pragma once
#include <optional>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/SkinTemplate.h"
#include "ui/SkinTypes.h"

namespace Root {

class Image;

// An object whose direct children's images, in child order, are the frames of animation skins.
class AnimationSkinTemplate : public SkinTemplate {
public:
    std::optional<std::vector<AnimationSkinType>> animationSkinTypes;
    // One entry per direct child, empty where the child has no image; filled at Init.
    std::vector<engine::Weak<Image>> _images;

    void Init() override;
    void CaptureInto(ROOT_UIConfig& skin) override;
    void Capture(std::vector<engine::Sprite>& frames) const;

private:
    void CollectImages();
    bool collected_ = false;
};

}  // namespace Root
