/*
 * Adds selection, sound, input and skin handling on top of the engine's button. A press runs the
 * engine's click handling first, then tells the event manager and marks the input as taken by the
 * UI. Pointer events keep isDown_ up to date, while select and deselect toggle the selection
 * frame. UISkin copies a skin's colours and part settings onto whichever parts are assigned;
 * missing parts and managers are skipped.
 */
#include "ui/Button.h"

#include "content/ROOT_AudioManager.h"
#include "content/UISoundMarker.h"
#include "core/Extensions.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/ButtonSkin.h"
#include "ui/Image.h"
#include "ui/InputManager.h"
#include "ui/PlatfromButtonImage.h"
#include "ui/Text.h"
#include "ui/Translator.h"

namespace Root {

namespace {

// A button's image part: sprite, colour and material as the settings allow; a part other
// than the selection frame shows exactly when it now has a sprite.
void SkinPart(Image* image, const SkinImageSettings& settings, bool showBySprite) {
    if (!image) return;
    settings.ApplyTo(*image);
    // Tested after ApplyTo, since the settings may just have changed the sprite; a part left
    // without one is hidden.
    if (showBySprite) image->gameObject()->SetActive(!image->sprite.Empty());
}

}  // namespace

void Button::Start() {
    engine::Button::Start();
    DisplaySelectionFrame(false);
    if (PlatfromButtonImage* picture = platformButtonImage.Get()) picture->Init();
}

void Button::Press() {
    // A disabled or non-interactable button stops here, so it neither raises the event nor takes
    // the click from gameplay.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    engine::Button::Press();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnButtonClicked(this);
    LockGameplayClick();
}

void Button::PlayHoverSound() {
    ROOT_AudioManager* audio = Reach<ROOT_AudioManager>();
    // Also reached from OnSelect, so moving the selection without a pointer sounds the same as
    // hovering.
    if (IsInteractable() && audio && audio->Initialized())
        audio->OnPlayUISoundDelegate(UISoundMarker::buttonHover, gameObject());
}

// Replaces the engine's select handling: the selected colour state is not entered, the
// frame shows the selection instead.
void Button::OnSelect(engine::BaseEventData&) {
    PlayHoverSound();
    DisplaySelectionFrame(true);
}

void Button::OnDeselect(engine::BaseEventData& e) {
    engine::Button::OnDeselect(e);
    DisplaySelectionFrame(false);
}

void Button::OnPointerEnter(engine::PointerEventData& e) {
    engine::Button::OnPointerEnter(e);
    PlayHoverSound();
}

void Button::OnPointerExit(engine::PointerEventData& e) {
    engine::Button::OnPointerExit(e);
    // Leaving the button ends the held state even if the pointer is still pressed; coming back
    // does not set it again without a new press.
    isDown_ = false;
}

void Button::OnPointerDown(engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    isDown_ = true;
}

void Button::OnPointerUp(engine::PointerEventData& e) {
    engine::Button::OnPointerUp(e);
    isDown_ = false;
}

void Button::LockGameplayClick() {
    if (InputManager* input = Reach<InputManager>()) input->SetInputServedUI(gameObject());
}

void Button::Translate() {
    Text* label = text.Get();
    // The check keeps repeated calls from stacking translators on one label.
    if (label && !label->GetComponent<Translator>()) label->gameObject()->AddComponent<Translator>();
}

void Button::DisplaySelectionFrame(bool show) {
    if (Image* frameImage = selectionFrame.Get()) frameImage->gameObject()->SetActive(show);
}

engine::RectTransform* Button::RectTransformCached() const {
    if (!_rectTransform) _rectTransform.Reset(gameObject() ? gameObject()->GetRectTransform() : nullptr);
    return _rectTransform.Get();
}

bool Button::IsFullyVisible() const {
    return Extensions::IsFullyVisibleFromGameplayCamera(RectTransformCached());
}

void Button::UISkin(const ButtonSkin* skin) {
    if (!skin || !IsAlive()) return;
    // The state colours follow the background's changeColor switch; with it off the button keeps
    // its own.
    if (skin->backgroundImageSettings.changeColor) {
        const ColorBlock& block = skin->backgroundColorBlock;
        normalColor = block.normalColor;
        highlightedColor = block.highlightedColor;
        pressedColor = block.pressedColor;
        selectedColor = block.selectedColor;
        disabledColor = block.disabledColor;
        colorMultiplier = block.colorMultiplier;  // states change at once: no fades here
    }
    // The selection frame is excluded from showing by sprite: its visibility belongs to the select
    // state, and reskinning must not change it.
    SkinPart(selectionFrame.Get(), skin->selectionFrameSettings, false);
    SkinPart(background.Get(), skin->backgroundImageSettings, true);
    SkinPart(frame.Get(), skin->frameSettings, true);
    SkinPart(shadow.Get(), skin->shadowSettings, true);
    SkinPart(shine.Get(), skin->shineSettings, true);
    SkinPart(highlight.Get(), skin->highlightSettings, true);
    if (Text* label = text.Get()) label->UISkin(&skin->buttonText);
    SkinPart(icon.Get(), skin->iconSettings, true);
}

}  // namespace Root
