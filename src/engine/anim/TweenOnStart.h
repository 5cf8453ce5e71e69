#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Starts one tween on its object when it starts, from scene data (galleries, simple
// decorations). kind: moveTo, moveBy, movePath, scaleTo, rotateBy, colorTo, fadeTo,
// punchPosition, punchScale, punchRotation, shakePosition, shakeScale, shakeRotation.
// vector is the position, amount or scale; value the rotation amount or alpha.
class TweenOnStart : public Component {
public:
    std::string kind = "moveTo";
    Vec3 vector;
    float value = 0;
    Color color = Color::White();
    std::vector<Vec3> points;  // movePath ("path" is taken by scene overrides)
    float time = 1, delay = 0;
    std::string easetype = "easeInOutSine";
    std::string looptype = "none";
    bool islocal = true;

    void Start() override;
};

}  // namespace engine
