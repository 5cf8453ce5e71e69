/*
 * Shows the current language's sprite on an image, or leaves the choice to a skinable image's
 * skin. LateUpdate polls until the language configuration exists and then calls Init, which caches
 * the widgets, registers with the language manager and makes the first ChangeSprite.
 */
#include "ui/LanguageSpriteHandler.h"

#include "core/ROOT_ConfigManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/SkinableImage.h"

namespace Root {

void LanguageSpriteHandler::LateUpdate() {
    if (initialized_) {
        engine::Component::LateUpdate();  // nothing more to do each frame
        return;
    }
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    if (config && config->languageConfig) Init();
}

void LanguageSpriteHandler::Init() {
    skinableImage_.Reset(gameObject()->GetComponent<SkinableImage>());
    image_.Reset(gameObject()->GetComponent<engine::Image>());
    // Kept before ChangeSprite can overwrite it; this is the fallback for a language without a
    // picture.
    if (engine::Image* image = image_.Get()) originalSprite_ = image->sprite;
    if (ROOT_LanguageManager* language = Reach<ROOT_LanguageManager>()) language->RegisterSpriteHandler(this);
    ChangeSprite();
    initialized_ = true;
}

void LanguageSpriteHandler::ChangeSprite() {
    // A skinable image's skin picks the language's picture.
    if (SkinableImage* skinable = skinableImage_.Get()) {
        skinable->UIGameSkin();
        return;
    }
    engine::Image* image = image_.Get();
    if (!image) return;
    const ROOT_LanguageManager* manager = Reach<ROOT_LanguageManager>();
    const engine::Sprite sprite = manager ? manager->GetSpriteByType(spriteType, CONSTANTS::LANGUAGE()) : engine::Sprite{};
    // When both the lookup and the original are empty, the image keeps the sprite it has.
    if (!sprite.Empty()) image->sprite = sprite;
    else if (!originalSprite_.Empty()) image->sprite = originalSprite_;
}

}  // namespace Root
