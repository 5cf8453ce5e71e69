/*
 * Copies the look of the Image on the same object into the skin records of the listed types. Init
 * finds the image and Refresh passes the game skin to CaptureInto, which runs Capture once per
 * known type. CaptureWhole does the same copy without regard to the flags.
 */
#include "ui/ImageSkinTemplate.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"

#include "core/CONSTANTS.h"
#include "ui/Image.h"
#include "ui/ImageSkin.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIConfig.h"

namespace Root {

void ImageSkinTemplate::Init() {
    SkinTemplate::Init();
    if (!imageSkinTypes) return;
    _image.Reset(GetComponent<Image>());
    Refresh();
}

void ImageSkinTemplate::Refresh() {
    if (ROOT_UIConfig* skin = GameSkin()) CaptureInto(*skin);
}

void ImageSkinTemplate::CaptureInto(ROOT_UIConfig& skin) {
    if (!imageSkinTypes) return;
    if (!_image) _image.Reset(GetComponent<Image>());
    if (!HasWidget(bool(_image), "Root.Image")) return;
    // One image can fill several records, one for each type listed.
    for (ImageSkinType type : *imageSkinTypes)
        if (KnownType(type)) Capture(*skin.GetImageSkin(type, true));
}

void ImageSkinTemplate::Capture(ImageSkin& record) const {
    const Image* image = _image.Get();
    if (image && changeColor) {
        record.changeColor = true;
        record.color = image->color;
    }
    if (image && changeSprite) {
        record.changeSprite = true;
        record.sprite = image->sprite;
        record.type = image->type;
    }
    // This step comes last so that the language's sprite replaces the one captured above, even
    // with changeSprite off. An empty sprite leaves the record as it stands, and the draw type is
    // not touched.
    if (!languageDependent) return;
    ROOT_LanguageManager* languages = Reach<ROOT_LanguageManager>();
    if (!languages || !languages->Initialized()) return;
    engine::Sprite sprite = languages->GetSpriteByType(languageSpriteType, CONSTANTS::LANGUAGE());
    if (sprite.Empty()) return;
    record.sprite = sprite;
    record.changeSprite = true;
}

void ImageSkinTemplate::CaptureWhole(const Image* image, ImageSkin& record) {
    if (!image) return;
    record.changeSprite = true;
    record.changeColor = true;
    record.sprite = image->sprite;
    record.type = image->type;
    record.color = image->color;
}

}  // namespace Root
