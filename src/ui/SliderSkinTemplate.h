#pragma once
#include <optional>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/SkinTemplate.h"
#include "ui/SkinTypes.h"

namespace Root {

class Slider;
struct SliderSkin;

// A slider whose four images (and, with changeSliderType, its fill kind) become slider skins.
class SliderSkinTemplate : public SkinTemplate {
public:
    bool changeSliderType = false;
    std::optional<std::vector<SliderSkinType>> sliderSkinTypes;
    engine::Weak<Slider> _slider;

    void Init() override;
    void CaptureInto(ROOT_UIConfig& skin) override;
    void Capture(SliderSkin& record) const;
};

}  // namespace Root
