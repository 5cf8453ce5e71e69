#pragma once
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/core/Math.h"

namespace engine {

// Part of an image drawn as one picture. rect is in texture pixels measured from the
// image's top-left corner; an empty rect means the whole image. pivot is normalised within
// the rect (0,0 bottom-left). border (left, bottom, right, top, in pixels) marks the
// stretchable middle of sliced images.
struct Sprite {
    std::string texture;  // file relative to the data folder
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
// or rect changes (nothing else enters it) or its texture is freed. The texture name is
// compared with a shared copy, so a holder keeps no second sprite of its own.
class SpriteResolution {
public:
    const ResolvedSprite& For(const Sprite& sprite);

private:
    ResolvedSprite resolved_;
    const std::string* texture_ = nullptr;  // null until the first resolve
    Rect rect_{};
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
