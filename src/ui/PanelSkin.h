#pragma once
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/TextSkin.h"

namespace Root {

// The look of a panel: its background, its frame and its text.
struct PanelSkin {
    struct PanelImageSettings {
        bool changeSprite = false;
        engine::Sprite sprite;
        bool changeColor = false;
        engine::Color color{0, 0, 0, 0};
        engine::Image::Type spriteType = engine::Image::Type::Simple;
    };

    PanelImageSettings backgroundImageSettings;
    PanelImageSettings frameSettings;
    TextSkin buttonText;
};

}  // namespace Root
