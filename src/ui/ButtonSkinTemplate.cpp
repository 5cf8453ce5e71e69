/*
 * Copies the look of a button into the UI config's button skin records, from which other buttons
 * can be skinned. Init looks up the button and captures into the current game skin; CaptureInto
 * does the same for whichever config it is given. Each known type listed gets its own copy,
 * limited by the template's change switches.
 */
#include "ui/ButtonSkinTemplate.h"

#include "engine/core/GameObject.h"

#include <array>

#include "ui/Button.h"
#include "ui/ButtonSkin.h"
#include "ui/Image.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/Text.h"
#include "ui/TextSkinTemplate.h"

namespace Root {

void ButtonSkinTemplate::Init() {
    SkinTemplate::Init();
    if (!buttonSkinTypes) return;
    _button.Reset(GetComponent<Button>());
    if (ROOT_UIConfig* skin = GameSkin()) CaptureInto(*skin);
}

void ButtonSkinTemplate::CaptureInto(ROOT_UIConfig& skin) {
    if (!buttonSkinTypes) return;
    // CaptureInto may be called before Init has found the button.
    if (!_button) _button.Reset(GetComponent<Button>());
    if (!HasWidget(bool(_button), "Root.Button")) return;
    for (ButtonSkinType type : *buttonSkinTypes)
        if (KnownType(type)) Capture(*skin.GetButtonSkin(type, true));
}

void ButtonSkinTemplate::Capture(ButtonSkin& record) const {
    const Button* button = _button.Get();
    if (!button) return;
    // The seven images, each into its own settings.
    const std::array<std::pair<Image*, SkinImageSettings*>, 7> parts{{
        {button->selectionFrame.Get(), &record.selectionFrameSettings},
        {button->background.Get(), &record.backgroundImageSettings},
        {button->frame.Get(), &record.frameSettings},
        {button->shine.Get(), &record.shineSettings},
        {button->shadow.Get(), &record.shadowSettings},
        {button->highlight.Get(), &record.highlightSettings},
        {button->icon.Get(), &record.iconSettings},
    }};
    // A part the button lacks is passed over, so its settings in the record stay as they were.
    for (auto [image, settings] : parts)
        if (image) settings->Capture(*image, changeSprite, changeColor, changeMaterial);
    if (changeColor) {
        // Not the selected colour nor the fade: a skinned button changes state at once.
        record.backgroundColorBlock.normalColor = button->normalColor;
        record.backgroundColorBlock.pressedColor = button->pressedColor;
        record.backgroundColorBlock.highlightedColor = button->highlightedColor;
        record.backgroundColorBlock.disabledColor = button->disabledColor;
        record.backgroundColorBlock.colorMultiplier = button->colorMultiplier;
    }
    // changeText alone decides whether the label is captured; the other three switches do not
    // reach it.
    if (changeText) TextSkinTemplate::CaptureBasic(button->text.Get(), record.buttonText);
}

}  // namespace Root
