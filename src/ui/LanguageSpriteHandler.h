#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/ROOT_LanguageManager.h"

namespace engine {
class Image;
}

namespace Root {

class SkinableImage;

// Shows the current language's picture of one kind (logo, level complete, ...) on the image
// widget of its object, and its own sprite where the language has none; a skinable image
// takes it from its skin instead.
class LanguageSpriteHandler : public engine::Component {
public:
    ROOT_LanguageManager::LanguageSpriteType spriteType = ROOT_LanguageManager::LanguageSpriteType::Logo;

    // Tries Init after each frame's updates until the language configuration exists.
    void LateUpdate() override;
    void Init();
    bool Initialized() const { return initialized_; }
    void ChangeSprite();
    const engine::Sprite& OriginalSprite() const { return originalSprite_; }

private:
    engine::Sprite originalSprite_;
    engine::Weak<engine::Image> image_;
    engine::Weak<SkinableImage> skinableImage_;
    bool initialized_ = false;
};

}  // namespace Root
