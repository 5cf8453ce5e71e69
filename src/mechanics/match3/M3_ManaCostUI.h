#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Text;
}

namespace Root {
class SkinableImage;
}

namespace Match3 {

// One cost entry of a spell button: the pool's icon and the amount.
class M3_ManaCostUI : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<Root::SkinableImage> manaImage;
    engine::Weak<engine::Text> costText;

    void Init(const engine::Sprite& sprite, int32_t cost);
};

}  // namespace Match3
