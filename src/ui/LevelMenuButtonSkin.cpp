/*
 * Skins a level button for one state by building a skin type name for each part and asking the
 * skin manager for its colour and sprite. The label instead gets a new skin type and reskins
 * itself.
 */
#include "ui/LevelMenuButtonSkin.h"

#include <utility>

#include "core/Reach.h"
#include "ui/Image.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/SkinTypes.h"
#include "ui/SkinableText.h"

namespace Root {

void LevelMenuButtonSkin::SetButtonState(const std::string& type, const std::string& state) {
    ROOT_SkinableManager* skins = Reach<ROOT_SkinableManager>();
    const std::pair<Image*, const char*> parts[] = {
        {background.Get(), "Background"}, {frame.Get(), "Frame"},         {shadow.Get(), "Shadow"},
        {shine.Get(), "Shine"},           {highlight.Get(), "Highlight"}, {icon.Get(), "Icon"},
    };
    for (auto [image, part] : parts) {
        // Without a skin manager the images stay untouched, but the text below is still updated.
        if (!image || !skins) continue;
        const ImageSkinType imageType = GetImageSkinType(type + part + state);
        bool changeColor = false, changeSprite = false;
        const engine::Color color = skins->GetColor(imageType, changeColor);
        if (changeColor) image->color = color;
        const engine::Sprite sprite = skins->GetImage(imageType, changeSprite);
        if (changeSprite) image->sprite = sprite;
        // Sized after the sprite is settled; a part left without a sprite is disabled until a
        // later state brings one.
        image->SetNativeSize();
        image->SetEnabled(!image->sprite.Empty());
    }
    if (SkinableText* label = text.Get()) {
        label->skinType = GetTextSkinType(type + "Text" + state);
        label->UIGameSkin();
    }
}

}  // namespace Root
