#pragma once
#include <optional>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/SkinTemplate.h"
#include "ui/SkinTypes.h"

namespace Root {

class Image;
struct ImageSkin;

// An image whose sprite and colour become image skins; language dependent ones take the
// language's sprite of their kind when it has one.
class ImageSkinTemplate : public SkinTemplate {
public:
    engine::Weak<Image> _image;
    bool changeSprite = false;
    bool changeColor = false;
    std::optional<std::vector<ImageSkinType>> imageSkinTypes;
    bool languageDependent = false;
    ROOT_LanguageManager::LanguageSpriteType languageSpriteType = ROOT_LanguageManager::LanguageSpriteType::Logo;

    void Init() override;
    void Refresh() override;
    void CaptureInto(ROOT_UIConfig& skin) override;
    void Capture(ImageSkin& record) const;
    // Sprite, draw type and colour, all switched on: how slider, scrollbar and checkbox
    // templates take their images. An absent image takes nothing.
    static void CaptureWhole(const Image* image, ImageSkin& record);
};

}  // namespace Root
