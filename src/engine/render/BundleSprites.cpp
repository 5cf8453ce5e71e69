#include "engine/render/BundleSprites.h"

#include "engine/render/TextureCache.h"

namespace engine {

std::vector<Sprite> LoadAllSprites(const AssetBundle& bundle) {
    std::vector<Sprite> sprites;
    if (!bundle.IsLoaded()) return sprites;
    for (const BundleAsset& a : bundle.Assets()) {
        if (a.kind != AssetKind::Image) continue;
        // Named by this bundle's key, so the sprite keeps to this bundle's picture even when a
        // newer bundle holds the same path.
        const std::string key = bundle.AssetKey(a.path);
        if (!TextureCache::Global().Get(TextureCache::Global().Load(key)).ok()) continue;
        Sprite s;
        s.texture = key;
        sprites.push_back(std::move(s));
    }
    return sprites;
}

}  // namespace engine
