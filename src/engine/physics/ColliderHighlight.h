#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Tints whatever draws its object while the mouse is over the object's collider (through
// the main camera); the colour it had comes back when the pointer leaves.
class ColliderHighlight : public Component {
public:
    Color highlight{1, 1, 0.3f, 1};

    void Update() override;
    bool Lit() const { return lit_; }

private:
    bool lit_ = false;
    Color normal_;
};

}  // namespace engine
