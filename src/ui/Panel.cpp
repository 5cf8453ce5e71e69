/*
 * Spreads one panel skin over the background, frame and text, passing over parts that are not
 * there.
 */
#include "ui/Panel.h"

#include "engine/core/GameObject.h"
#include "ui/Image.h"
#include "ui/PanelSkin.h"
#include "ui/Text.h"

namespace Root {

namespace {

void SkinPart(Image* image, const SkinImageSettings& settings) {
    if (!image) return;
    settings.ApplyTo(*image);
    // The active state follows the sprite both ways, so a later skin with a sprite shows the part
    // again.
    image->gameObject()->SetActive(!image->sprite.Empty());
}

}  // namespace

void Panel::UISkin(const PanelSkin* skin) {
    if (!skin || !IsAlive()) return;
    SkinPart(background.Get(), skin->backgroundImageSettings);
    SkinPart(frame.Get(), skin->frameSettings);
    if (Text* label = text.Get()) label->UISkin(&skin->buttonText);
}

}  // namespace Root
