/*
 * Copies an image's look into a settings record and back onto an image, one switch per aspect, so
 * aspects switched off keep their old values.
 */
#include "ui/SkinImageSettings.h"

#include "ui/Image.h"

namespace Root {

// Switches are only turned on here, so successive captures add up.
void SkinImageSettings::Capture(const Image& image, bool sprite, bool color, bool material) {
    if (sprite) {
        changeSprite = true;
        this->sprite = image.sprite;
        spriteType = image.type;
    }
    if (color) {
        changeColor = true;
        this->color = image.color;
    }
    if (material) {
        changeMaterial = true;
        this->material = image.material;
    }
}

void SkinImageSettings::ApplyTo(Image& image) const {
    if (changeSprite) {
        image.sprite = sprite;
        image.type = spriteType;
    }
    if (changeColor) image.color = color;
    if (changeMaterial) image.material = material;
}

}  // namespace Root
