#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Match3 {

// One mana pool of a character panel: the bar, the count beside it and the pool's icon.
class M3_ManaSliderUI : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<engine::Slider> manaSlider;
    engine::Weak<engine::Text> manaCount;
    engine::Weak<engine::Image> manaIcon;

    engine::Slider* Slider() const { return manaSlider.Get(); }
    engine::Text* Count() const { return manaCount.Get(); }

    void SetMaxValue(int32_t value);
    // The bar and the count.
    void UpdateSliderValue(int32_t value);
    // The bar only.
    void SetValue(int32_t value);
};

}  // namespace Match3
