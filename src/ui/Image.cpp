#include "ui/Image.h"

#include "ui/ImageSkin.h"

namespace Root {

void Image::UISkin(const ImageSkin* skin) {
    if (!skin || !IsAlive()) return;
    if (skin->changeSprite) {
        sprite = skin->sprite;
        type = skin->type;
    }
    if (skin->changeColor) color = skin->color;
    // Skinning never enables an image: one that was off stays off.
    SetEnabled(Enabled() && !sprite.Empty());
}

}  // namespace Root
