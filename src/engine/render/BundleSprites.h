#pragma once
// A bundle's pictures as sprites. Here beside the texture cache, not in the bundle: the bundle
// layer sits below rendering and knows nothing of sprites.

#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/render/Sprite.h"

namespace engine {

// One whole-image sprite per image asset, manifest order, each texture loaded now; none when
// the bundle is closed.
std::vector<Sprite> LoadAllSprites(const AssetBundle& bundle);

}  // namespace engine
