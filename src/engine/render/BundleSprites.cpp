#include "engine/render/BundleSprites.h"

#include "engine/render/TextureCache.h"
#include "engine/core/World.h"

namespace engine {

std::vector<Sprite> LoadAllSprites(const AssetBundle& bundle) {
    std::vector<Sprite> sprites;
    if (!bundle.IsLoaded()) return sprites;
    for (const BundleAsset& a : bundle.Assets()) {
        if (a.kind != AssetKind::Image) continue;
        // Named by this bundle's key, so the sprite keeps to this bundle's picture even when a
        // newer bundle holds the same path.
        const std::string key = bundle.AssetKey(a.path);
        if (!TextureCache::Of(World::Current()).Get(TextureCache::Of(World::Current()).Load(key)).ok()) continue;
        Sprite s;
        s.texture = key;
        sprites.push_back(std::move(s));
    }
    return sprites;
}

}  // namespace engine
