#include "ui/ImageSkinTemplate.h"

#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "ui/Image.h"
#include "ui/ImageSkin.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIConfig.h"

namespace Root {

namespace {

// The language sprite's file name for a sprite kind in the current language.
std::string LanguageSpriteName(int kind) {
    static const char* const prefixes[] = {"logo_", "last_customer_", "level_complete_", "level_complete_glow_"};
    if (kind < 0 || kind >= 4) return {};
    return prefixes[kind] + FUNCTIONS::GetLanguageName(CONSTANTS::LANGUAGE());
}

}  // namespace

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
    if (!languageDependent) return;
    ROOT_LanguageManager* languages = ROOT_LanguageManager::Current();
    if (!languages || !languages->Initialized()) return;
    engine::Sprite sprite = languages->GetLanguageSprite(LanguageSpriteName(languageSpriteType));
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
