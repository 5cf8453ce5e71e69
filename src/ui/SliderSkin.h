#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/ImageSkin.h"

namespace Root {

// The look of a slider: its four images and, with changeSliderType, how its fill fills.
struct SliderSkin {
    bool changeSliderType = false;
    engine::Image::FillMethod fillMethod = engine::Image::FillMethod::Horizontal;
    int32_t fillOrigin = 0;
    bool clockwise = false;
    bool overrideFillDirection = false;  // no capture sets it: only authored records turn sliders
    engine::SliderDirection sliderDirection = engine::SliderDirection::LeftToRight;
    ImageSkin background;
    ImageSkin foreground;
    ImageSkin handle;
    ImageSkin fill;
};

}  // namespace Root
