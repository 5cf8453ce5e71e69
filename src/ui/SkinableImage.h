#pragma once
#include "ui/Image.h"
#include "ui/ImageSkin.h"
#include "ui/SkinableWidget.h"

namespace Root {

// An image that takes its look from the image skin of skinType.
class SkinableImage : public Skinable<Image, ImageSkin, ImageSkinType, SkinableTraits{MissingSkin::Nothing, false, false}> {};

}  // namespace Root
