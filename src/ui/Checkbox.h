#pragma once
#include "engine/core/Weak.h"
#include "engine/ui/Selectable.h"

namespace engine {
class RectTransform;
}

namespace Root {

struct CheckboxSkin;
class Image;

// The game's toggle with a background, a checkmark and a frame a checkbox skin changes.
class Checkbox : public engine::Toggle {
public:
    engine::Weak<Image> background;
    engine::Weak<Image> checkmark;
    engine::Weak<Image> frame;

    virtual void UISkin(const CheckboxSkin* skin);
    bool IsFullyVisible() const;

private:
    mutable engine::Weak<engine::RectTransform> _rectTransform;
};

}  // namespace Root
