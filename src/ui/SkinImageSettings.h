#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Root {

class Image;

// How a skin changes one image of a widget (a button's part, a panel's background or frame):
// its sprite with the sprite's type, its colour and its material, each only when its switch
// is on.
struct SkinImageSettings {
    bool changeSprite = false;
    engine::Sprite sprite;
    bool changeColor = false;
    engine::Color color{0, 0, 0, 0};
    bool changeMaterial = false;
    std::string material;
    engine::Image::Type spriteType = engine::Image::Type::Simple;

    // Takes the image's sprite, colour and material as a template's switches say.
    void Capture(const Image& image, bool sprite, bool color, bool material);
    // Gives the image what the switches say.
    void ApplyTo(Image& image) const;
};

}  // namespace Root
