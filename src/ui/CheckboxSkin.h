#pragma once
#include "ui/ImageSkin.h"

namespace Root {

// The look of a checkbox.
struct CheckboxSkin {
    ImageSkin background;
    ImageSkin frame;
    ImageSkin checkmark;
};

}  // namespace Root
