/*
 * Applies a slider skin record to a slider's four images, then to how its fill behaves, and tests
 * visibility from the gameplay camera.
 */
#include "ui/Slider.h"

#include "core/Extensions.h"
#include "engine/core/GameObject.h"
#include "ui/Image.h"
#include "ui/SliderSkin.h"

namespace Root {

void Slider::UISkin(const SliderSkin* skin) {
    if (!skin || !IsAlive()) return;
    if (Image* image = background.Get()) image->UISkin(&skin->background);
    if (Image* image = foreground.Get()) image->UISkin(&skin->foreground);
    if (Image* image = fill.Get()) image->UISkin(&skin->fill);
    if (Image* image = handle.Get()) image->UISkin(&skin->handle);
    Image* fillImage = fill.Get();
    // Without changeSliderType the fill method, origin and direction stay as they were.
    if (!skin->changeSliderType || !fillImage) return;
    fillImage->type = skin->fill.type;
    fillImage->fillMethod = skin->fillMethod;
    fillImage->fillOrigin = skin->fillOrigin;
    fillImage->fillClockwise = skin->clockwise;
    // Records filled by SliderSkinTemplate::Capture leave the override flag alone, so their
    // sliderDirection normally changes nothing here.
    if (skin->overrideFillDirection) direction = skin->sliderDirection;
}

bool Slider::IsFullyVisible() const {
    // Looked up on first use and kept; a null result is tried again next call.
    if (!_rectTransform) _rectTransform.Reset(gameObject() ? gameObject()->GetRectTransform() : nullptr);
    return Extensions::IsFullyVisibleFromGameplayCamera(_rectTransform.Get());
}

}  // namespace Root
