#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Graphic;
}

namespace Root {

// Greys out a widget, for buttons or animations to call. The greyscale look is a tint on the
// widget's graphic at full strength ("_Power" 1) and none at 0.
class ROOT_Greyscale : public engine::Component {
public:
    engine::Weak<engine::Graphic> greyscaleMaterial;  // the graphic the effect applies to
    float Power() const { return power_; }

    void SetGreyscaleEffect();
    void ClearGreyscaleEffect();

private:
    void Apply(float power);
    float power_ = 0;
};

}  // namespace Root
