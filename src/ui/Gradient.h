#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Root {

// A colour gradient over the text on the same object. The values travel with text skins;
// the renderer does not draw gradients yet, so the text shows its plain colour.
class Gradient : public engine::Component {
public:
    enum class Type { Horizontal, Vertical };

    Type gradientType = Type::Vertical;
    float offset = 0;
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::Black();
};

}  // namespace Root
