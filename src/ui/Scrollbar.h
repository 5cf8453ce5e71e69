#pragma once
#include "engine/core/Weak.h"
#include "engine/ui/Slider.h"

namespace Root {

struct ScrollbarSkin;
class Image;

// The game's scrollbar with a background and a handle a scrollbar skin changes.
class Scrollbar : public engine::Scrollbar {
public:
    engine::Weak<Image> background;
    engine::Weak<Image> handle;

    virtual void UISkin(const ScrollbarSkin* skin);
};

}  // namespace Root
