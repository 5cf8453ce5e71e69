#pragma once
#include "engine/core/Weak.h"
#include "engine/ui/Slider.h"

namespace engine {
class RectTransform;
}

namespace Root {

struct SliderSkin;
class Image;

// The game's slider with named images a slider skin changes.
class Slider : public engine::Slider {
public:
    engine::Weak<Image> background;
    engine::Weak<Image> foreground;
    engine::Weak<Image> handle;
    engine::Weak<engine::Component> radialSliderHandle;  // a small UI component of its own
    engine::Weak<Image> fill;

    // The images, then the fill's kind (and the direction only when the record overrides it).
    virtual void UISkin(const SliderSkin* skin);
    bool IsFullyVisible() const;

private:
    mutable engine::Weak<engine::RectTransform> _rectTransform;
};

}  // namespace Root
