#pragma once
#include <string>

#include "engine/ui/Image.h"

namespace Root {

struct ImageSkin;

// The game's image widget.
class Image : public engine::Image {
public:
    // The material's name as skins carry it; the renderer draws every image alike for now.
    std::string material;

    // Sprite and draw type, then colour, as the record's flags allow. Skinning never enables
    // an image: it stays enabled only if it was and now has a sprite.
    virtual void UISkin(const ImageSkin* skin);
};

}  // namespace Root
