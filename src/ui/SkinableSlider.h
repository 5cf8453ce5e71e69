#pragma once
#include "ui/Slider.h"
#include "ui/SliderSkin.h"
#include "ui/SkinableWidget.h"

namespace Root {

// A slider that takes its look from the slider skin of skinType; RefreshUI applies only a
// location skin, and the kept record turns its fill settings on for every later slider.
class SkinableSlider : public Skinable<Slider, SliderSkin, SliderSkinType, SkinableTraits{MissingSkin::EmptyRecord, true, true}> {};

}  // namespace Root
