#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/TextSkin.h"

namespace Root {

// A button's state colours as a skin carries them; every value starts at zero.
struct ColorBlock {
    engine::Color normalColor{0, 0, 0, 0};
    engine::Color highlightedColor{0, 0, 0, 0};
    engine::Color pressedColor{0, 0, 0, 0};
    engine::Color selectedColor{0, 0, 0, 0};
    engine::Color disabledColor{0, 0, 0, 0};
    float colorMultiplier = 0;
    float fadeDuration = 0;
};

// The look of a button: one setting per image part, its state colours and its label.
struct ButtonSkin {
    // The look of one image of a button.
    struct ButtonImageSettings {
        bool changeSprite = false;
        engine::Sprite sprite;
        bool changeColor = false;
        engine::Color color{0, 0, 0, 0};
        bool changeMaterial = false;
        std::string material;
        engine::Image::Type spriteType = engine::Image::Type::Simple;
    };

    ButtonImageSettings backgroundImageSettings;
    ColorBlock backgroundColorBlock;
    ButtonImageSettings selectionFrameSettings;
    ButtonImageSettings frameSettings;
    ButtonImageSettings shineSettings;
    ButtonImageSettings shadowSettings;
    ButtonImageSettings highlightSettings;
    ButtonImageSettings iconSettings;
    TextSkin buttonText;
};

}  // namespace Root
