#pragma once
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Root {

// The look of one image: applying it changes only the aspects whose flag is set.
struct ImageSkin {
    bool changeSprite = false;
    engine::Sprite sprite;
    engine::Image::Type type = engine::Image::Type::Simple;
    bool changeColor = false;
    engine::Color color = engine::Color::White();
};

}  // namespace Root
