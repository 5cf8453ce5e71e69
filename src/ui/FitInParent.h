#pragma once
#include "engine/core/Component.h"

namespace Root {

// Keeps a picture laid out for one screen shape whole on every other: its rectangle keeps its
// authored size and is scaled, with all it holds, to the largest size that fits inside its
// parent's rectangle (a narrower screen shows more above and below, a wider one more beside).
class FitInParent : public engine::Component {
public:
    void Update() override;
    // The scale that fits a width x height rectangle inside an inner width x height one.
    static float FitScale(float width, float height, float innerWidth, float innerHeight);
};

}  // namespace Root
