#pragma once
#include <string_view>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Merge {

// The merge scene's sprites: the cell backgrounds and one face per piece id.
class MRG_IOManager : public engine::Component {
public:
    engine::Sprite defaultSprite;
    engine::Sprite BorderSprite;
    engine::Sprite InvisibleSprite;
    // Each sprite is named by its texture file's stem, which is a piece id.
    std::vector<engine::Sprite> boardItemTextures;

    // Puts the sprite named name on the target; no match or no target changes nothing.
    void GetBoardItemTextureByName(std::string_view name, engine::SpriteRenderer* spriteRenderer) const;
    void GetBoardItemTextureByName(std::string_view name, engine::Image* image) const;
    const engine::Sprite* FindBoardItemTexture(std::string_view name) const;
    static std::string_view SpriteName(const engine::Sprite& sprite);
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_IOManager> : FoundIncludingInactive<Merge::MRG_IOManager> {};

}  // namespace Root
