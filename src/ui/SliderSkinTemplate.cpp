/*
 * Copies a slider's look into skin records. Init finds the slider and hands the game skin, if
 * there is one, to CaptureInto, which fills a record for each known type listed.
 */
#include "ui/SliderSkinTemplate.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "ui/Image.h"
#include "ui/ImageSkinTemplate.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/Slider.h"
#include "ui/SliderSkin.h"

namespace Root {

void SliderSkinTemplate::Init() {
    _slider.Reset(GetComponent<Slider>());
    SkinTemplate::Init();
    if (ROOT_UIConfig* skin = GameSkin()) CaptureInto(*skin);
}

void SliderSkinTemplate::CaptureInto(ROOT_UIConfig& skin) {
    if (!sliderSkinTypes) return;
    // Lets a capture work when Init has not run or found no slider.
    if (!_slider) _slider.Reset(GetComponent<Slider>());
    if (!HasWidget(bool(_slider), "Root.Slider")) return;
    // The result is dereferenced unchecked, so passing true must yield a record.
    for (SliderSkinType type : *sliderSkinTypes)
        if (KnownType(type)) Capture(*skin.GetSliderSkin(type, true));
}

void SliderSkinTemplate::Capture(SliderSkin& record) const {
    const Slider* slider = _slider.Get();
    if (!slider) return;
    ImageSkinTemplate::CaptureWhole(slider->background.Get(), record.background);
    ImageSkinTemplate::CaptureWhole(slider->foreground.Get(), record.foreground);
    ImageSkinTemplate::CaptureWhole(slider->handle.Get(), record.handle);
    ImageSkinTemplate::CaptureWhole(slider->fill.Get(), record.fill);
    // The fill fields are left untouched here, so a reused record keeps its earlier values.
    if (!changeSliderType) return;
    const Image* fill = slider->fill.Get();
    // The images are already captured by now; only the fill settings are skipped.
    if (!fill) {
        ROOT_DebugManager::PromptWarning("Slider skin template " + gameObject()->Name() + " changes the slider type but its slider has no fill image");
        return;
    }
    record.changeSliderType = true;
    record.fillMethod = fill->fillMethod;
    record.fillOrigin = fill->fillOrigin;
    record.clockwise = fill->fillClockwise;
    record.sliderDirection = slider->direction;
}

}  // namespace Root
