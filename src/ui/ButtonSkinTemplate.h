#pragma once
#include <optional>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/SkinTemplate.h"
#include "ui/SkinTypes.h"

namespace Root {

class Button;
struct ButtonSkin;

// A button whose images, state colours, label and materials become button skins.
class ButtonSkinTemplate : public SkinTemplate {
public:
    engine::Weak<Button> _button;
    bool changeSprite = false;
    bool changeColor = false;
    bool changeText = false;
    bool changeMaterial = false;
    std::optional<std::vector<ButtonSkinType>> buttonSkinTypes;

    void Init() override;
    void CaptureInto(ROOT_UIConfig& skin) override;
    // One record from the button, under this template's switches.
    void Capture(ButtonSkin& record) const;
};

}  // namespace Root
