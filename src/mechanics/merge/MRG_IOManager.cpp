/*
 * Finds a sprite by its texture's bare file name and puts a copy on a board renderer or a UI
 * image.
 */
#include "mechanics/merge/MRG_IOManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Merge {

// The result is a view into the sprite's texture name, so it must not outlive that. For example,
// "items/tree.v2.png" gives "tree.v2": only the last extension is cut.
std::string_view MRG_IOManager::SpriteName(const engine::Sprite& sprite) {
    std::string_view name = sprite.texture;
    if (size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (size_t dot = name.find_last_of('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return name;
}

const engine::Sprite* MRG_IOManager::FindBoardItemTexture(std::string_view name) const {
    // The first match wins, and the returned pointer holds only while boardItemTextures is
    // unchanged.
    for (const engine::Sprite& sprite : boardItemTextures)
        if (SpriteName(sprite) == name) return &sprite;
    return nullptr;
}

void MRG_IOManager::GetBoardItemTextureByName(std::string_view name, engine::SpriteRenderer* spriteRenderer) const {
    if (!spriteRenderer) return;
    if (const engine::Sprite* sprite = FindBoardItemTexture(name)) spriteRenderer->sprite = *sprite;
}

void MRG_IOManager::GetBoardItemTextureByName(std::string_view name, engine::Image* image) const {
    if (!image) return;
    if (const engine::Sprite* sprite = FindBoardItemTexture(name)) image->sprite = *sprite;
}

}  // namespace Merge
