#include "engine/render/Occlusion.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/TextureCache.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr size_t kMaxCovers = 16;

bool FullAlpha(const Color& c) { return Clamp01(c.a) * 255.0f >= 254.5f; }  // 255 as a byte

int Floor(float v) { return static_cast<int>(std::floor(v)); }
int Ceil(float v) { return static_cast<int>(std::ceil(v)); }

}  // namespace

bool Occlusion::Covered(const Box& b) const {
    for (const Box& c : covers_)
        if (c.Contains(b)) return true;
    return false;
}

void Occlusion::AddCover(const Box& b) {
    // Two covers side by side along one edge cover the rectangle they make together (a
    // wall above a floor).
    for (Box& c : covers_) {
        if (c.x0 == b.x0 && c.x1 == b.x1 && b.y0 <= c.y1 && c.y0 <= b.y1) {
            c.y0 = std::min(c.y0, b.y0), c.y1 = std::max(c.y1, b.y1);
            return;
        }
        if (c.y0 == b.y0 && c.y1 == b.y1 && b.x0 <= c.x1 && c.x0 <= b.x1) {
            c.x0 = std::min(c.x0, b.x0), c.x1 = std::max(c.x1, b.x1);
            return;
        }
    }
    covers_.push_back(b);
}

bool Occlusion::ScreenCovered(int width, int height) const { return Covered({0, 0, width, height}); }

bool Occlusion::OpaqueTexels(int texture, const Box& texels) {
    const TexelsKey key{texture, texels};
    if (auto it = opaque_.find(key); it != opaque_.end()) return it->second;
    const SDL_Surface* s = TextureCache::Of(World::Current()).Surface(texture);
    bool opaque = s && s->format->format == SDL_PIXELFORMAT_RGBA32 && texels.x1 > texels.x0 && texels.y1 > texels.y0;
    for (int y = texels.y0; opaque && y < texels.y1; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = texels.x0; x < texels.x1; ++x)
            if (row[4 * x + 3] != 255) {
                opaque = false;
                break;
            }
    }
    opaque_.emplace(key, opaque);
    return opaque;
}

void Occlusion::Find(const DrawList& list, std::vector<char>& hidden, std::vector<char>& cameraHidden,
                     std::vector<char>* opaque) {
    covers_.clear();
    hidden.assign(list.items.size(), 0);
    if (opaque) opaque->assign(list.items.size(), 0);
    for (size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& item = list.items[i];
        if (item.vertexCount == 0) continue;
        const DrawVertex* v = &list.vertices[item.firstVertex];
        Vec2 lo = v[0].screen, hi = lo;
        for (uint32_t k = 1; k < item.vertexCount; ++k) {
            lo = {std::min(lo.x, v[k].screen.x), std::min(lo.y, v[k].screen.y)};
            hi = {std::max(hi.x, v[k].screen.x), std::max(hi.y, v[k].screen.y)};
        }
        // The clip as the presenter sets it: whole pixels, rounded outwards. An empty one is
        // left out (some renderers take it for no clip at all).
        const Box clip{Floor(item.clip.xMin()), Floor(item.clip.yMin()), Ceil(item.clip.xMax()), Ceil(item.clip.yMax())};
        const bool clipped = clip.x1 > clip.x0 && clip.y1 > clip.y0;
        auto within = [&](Box b) {
            if (!clipped) return b;
            return Box{std::max(b.x0, clip.x0), std::max(b.y0, clip.y0), std::min(b.x1, clip.x1), std::min(b.y1, clip.y1)};
        };
        // Every pixel the item could touch, with a pixel to spare.
        if (Covered(within({Floor(lo.x) - 1, Floor(lo.y) - 1, Ceil(hi.x) + 1, Ceil(hi.y) + 1}))) {
            hidden[i] = 1;
            continue;
        }
        if (covers_.size() == kMaxCovers || !clipped || item.indexCount != 0 || item.vertexCount != 4) continue;
        // bottom-left, top-left, top-right, bottom-right
        if (v[0].screen.x != v[1].screen.x || v[2].screen.x != v[3].screen.x || v[1].screen.y != v[2].screen.y ||
            v[0].screen.y != v[3].screen.y)
            continue;
        if (!FullAlpha(v[0].color) || !FullAlpha(v[1].color) || !FullAlpha(v[2].color) || !FullAlpha(v[3].color)) continue;
        if (item.kind == DrawKind::Sprite) {
            if (item.texture <= 0) continue;
            TextureCache& cache = TextureCache::Of(World::Current());
            const TextureCache::Entry& e = cache.Get(item.texture);
            // Pictures the program fills (videos) change every frame: never counted on.
            if (!e.ok() || cache.Pixels(item.texture) || e.width <= 0 || e.height <= 0) continue;
            float u0 = v[0].uv.x, u1 = u0, t0 = v[0].uv.y, t1 = t0;
            for (int k = 1; k < 4; ++k) {
                u0 = std::min(u0, v[k].uv.x), u1 = std::max(u1, v[k].uv.x);
                t0 = std::min(t0, v[k].uv.y), t1 = std::max(t1, v[k].uv.y);
            }
            // The texels sampled, and their neighbours that filtering reaches.
            const Box texels{std::max(0, Floor(u0 * static_cast<float>(e.width)) - 1), std::max(0, Floor(t0 * static_cast<float>(e.height)) - 1),
                             std::min(e.width, Ceil(u1 * static_cast<float>(e.width)) + 1),
                             std::min(e.height, Ceil(t1 * static_cast<float>(e.height)) + 1)};
            if (!OpaqueTexels(item.texture, texels)) continue;
        } else if (item.kind != DrawKind::Solid && item.kind != DrawKind::Placeholder) {
            continue;
        }
        // The pixels it paints whatever the rounding: those whose centres lie a quarter of a
        // pixel inside its edges (a picture on whole pixels paints them all).
        const Box painted = within({Ceil(lo.x - 0.25f), Ceil(lo.y - 0.25f), Floor(hi.x + 0.25f), Floor(hi.y + 0.25f)});
        if (opaque) (*opaque)[i] = 1;
        if (painted.x1 > painted.x0 && painted.y1 > painted.y0) AddCover(painted);
    }
    cameraHidden.assign(list.cameras.size(), 0);
    for (size_t c = 0; c < list.cameras.size(); ++c) {
        const Rect& r = list.cameras[c].pixelRect;
        cameraHidden[c] = Covered({Floor(r.xMin()), Floor(r.yMin()), Ceil(r.xMax()), Ceil(r.yMax())}) ? 1 : 0;
    }
}

}  // namespace engine
