#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace Root {

class Gradient;
class Shadow;
class Outline;

// The look of a text. gradient, shadow and outline point at a template text's own effects
// (not copies): the templates stay loaded, hidden, while skins are applied.
struct TextSkin {
    std::string textFont;  // empty: the text keeps its font
    bool changeColor = false;
    engine::Color textColor{0, 0, 0, 0};
    bool changeSize = false;
    int32_t textSize = 0;
    bool changeStyle = false;
    int style = 0;  // engine font style bits
    bool changeOutline = false;
    engine::Vec2 outlineDistance{0, 0};
    engine::Color outlineColor{0, 0, 0, 0};
    bool changeGradient = false;
    engine::Weak<Gradient> gradient;
    bool changeShadowColor = false;
    engine::Weak<Shadow> shadow;
    engine::Weak<Outline> outline;
};

}  // namespace Root
