#pragma once
#include "engine/ui/Slider.h"
#include "ui/ImageSkin.h"

namespace Root {

// The look of a scrollbar; the direction is kept but never captured.
struct ScrollbarSkin {
    engine::SliderDirection sliderDirection = engine::SliderDirection::LeftToRight;
    ImageSkin background;
    ImageSkin handle;
};

}  // namespace Root
