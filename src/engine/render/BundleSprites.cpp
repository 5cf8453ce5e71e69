// AssetBundle::LoadAllSprites lives beside the texture cache: the bundle layer sits below
// rendering and knows nothing of sprites.
#include "engine/bundle/AssetBundle.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::vector<Sprite> AssetBundle::LoadAllSprites() {
    std::vector<Sprite> sprites;
    if (!IsLoaded()) return sprites;
    for (const BundleAsset& a : assets_) {
        if (a.kind != AssetKind::Image) continue;
        // Named by this bundle's key, so the sprite keeps to this bundle's picture even when a
        // newer bundle holds the same path.
        const std::string key = AssetKey(a.path);
        if (!TextureCache::Global().Get(TextureCache::Global().Load(key)).ok()) continue;
        Sprite s;
        s.texture = key;
        sprites.push_back(std::move(s));
    }
    return sprites;
}

}  // namespace engine
