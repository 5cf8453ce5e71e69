#pragma once
#include <string_view>

#include "engine/core/StampedString.h"
#include "engine/scene/FieldCodec.h"
#include "engine/core/Math.h"

namespace engine {

class TextureCache;

// Part of an image drawn as one picture. rect is in texture pixels measured from the
// image's top-left corner; an empty rect means the whole image. pivot is normalised within
// the rect (0,0 bottom-left). border (left, bottom, right, top, in pixels) marks the
// stretchable middle of sliced images.
struct Sprite {
    Sprite() = default;
    // Not explicit, so braced lists make sprites as they did when this was a plain struct.
    Sprite(std::string_view file, Rect rect = {}, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100, Rect border = {})
        : texture(file), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit), border(border) {}

    // File relative to the data folder. Stamped on every change, so whoever keeps a
    // resolution of the sprite sees an unchanged name without reading it.
    StampedString texture;
    Rect rect{};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Rect border{};  // x = left, y = bottom, width = right, height = top

    bool Empty() const { return texture.empty(); }
    bool operator==(const Sprite& o) const {
        return texture == o.texture && rect == o.rect && pivot == o.pivot && pixelsPerUnit == o.pixelsPerUnit &&
               border == o.border;
    }
};

// A sprite ready to draw: its texture id and the source rect checked against the texture.
struct ResolvedSprite {
    int texture = 0;     // TextureCache id, 0 when the sprite names none
    Rect source{};       // texture pixels, top-left origin
    Vec2 size{};         // source size in pixels
    bool placeholder = false;  // missing file or bad rect: draw the visible stand-in
};

// Resolves through the texture cache; a rect outside its texture is reported once.
ResolvedSprite ResolveSprite(const Sprite& sprite);
// True when the texture it was resolved to has been freed since (its bundle was unloaded with
// its objects): whoever keeps a resolution resolves again.
bool TextureFreed(const ResolvedSprite& resolved);

// A resolution kept for the sprite it was made for, resolved again when the sprite's texture
// or rect changes (nothing else enters it) or a texture is freed. The name is checked by its
// stamp and the texture by the cache's count of frees, so an unchanged sprite costs a few
// compares a frame.
class SpriteResolution {
public:
    const ResolvedSprite& For(const Sprite& sprite);
    // The same, checked against the world's texture cache handed in.
    const ResolvedSprite& For(const Sprite& sprite, const TextureCache& cache);
    // The kept resolution when neither the sprite nor the cache's frees (TextureCache::Frees)
    // moved since; null when For has work to do. Inline, for callers that ask every frame.
    const ResolvedSprite* Kept(const Sprite& sprite, uint64_t frees) const {
        return known_ && textureStamp_ == sprite.texture.Stamp() && rect_ == sprite.rect && frees_ == frees ? &resolved_ : nullptr;
    }

private:
    // What is checked first, together.
    uint64_t textureStamp_ = 0;
    uint64_t frees_ = 0;  // the texture cache's frees as of the resolve
    Rect rect_{};
    bool known_ = false;  // false until the first resolve
    ResolvedSprite resolved_;
};

// Magenta: what a missing or broken picture draws as.
inline constexpr Color kPlaceholderColor{1, 0, 1, 1};

// "art/ui/knob.png", or {"texture": ..., "rect": [x,y,w,h], "pivot": [x,y],
// "pixelsPerUnit": n, "border": [l,b,r,t]}; null or "" for none.
template <>
struct FieldCodec<Sprite> {
    static bool Read(const nlohmann::json& j, Sprite& v, LoadContext& ctx);
    static nlohmann::json Write(const Sprite& v, SaveContext& ctx);
};

}  // namespace engine
