#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/SkinImageSettings.h"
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
    SkinImageSettings backgroundImageSettings;
    ColorBlock backgroundColorBlock;
    SkinImageSettings selectionFrameSettings;
    SkinImageSettings frameSettings;
    SkinImageSettings shineSettings;
    SkinImageSettings shadowSettings;
    SkinImageSettings highlightSettings;
    SkinImageSettings iconSettings;
    TextSkin buttonText;
};

}  // namespace Root
