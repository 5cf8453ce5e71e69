#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Slider;
}

namespace Root {

// Turns the handle of a circular slider: one clockwise turn over the range 0 to 1.
class RadialSliderHandle : public engine::Component {
public:
    engine::Weak<engine::Slider> slider;

    void Awake() override;
    void OnValueChanged(float value);
};

}  // namespace Root
