#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Root {

// One save described by its level number and premium currency.
class ROOT_SaveInfoPanel : public engine::Component {
public:
    engine::Weak<engine::Text> levelText;
    engine::Weak<engine::Image> premiumCurrencyImage;
    engine::Weak<engine::Text> premiumCurrencyText;

    // The currency image becomes the premium-currency picture.
    virtual void Init();
    // "level" and the number; the currency count as decimal text.
    virtual void Set(int levelNumber, int premiumCurrencyCount);
};

}  // namespace Root
