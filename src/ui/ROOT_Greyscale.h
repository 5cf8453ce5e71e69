#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class Graphic;
}

namespace Root {

// Greys out a widget, for buttons or animations to call. The engine draws without shader
// materials, so the effect's "_Power" (1 on, 0 off) blends the graphic's colour towards its
// own grey; clearing gives the colour back.
class ROOT_Greyscale : public engine::Component {
public:
    engine::Weak<engine::Graphic> graphic;  // the graphic on the same object when unset

    float Power() const { return power_; }
    void SetGreyscaleEffect();
    void ClearGreyscaleEffect();

    // The colour at `power` between itself (0) and its luminance grey (1); alpha kept.
    static engine::Color Greyed(engine::Color color, float power);

private:
    engine::Graphic* Target();
    float power_ = 0;
    engine::Color original_{};
};

}  // namespace Root
