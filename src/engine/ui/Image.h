#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite in a UI rectangle: stretched (simple), nine-sliced by the sprite's border,
// tiled, or partly filled (a bar or a clock-hand sweep). Without a sprite it draws its colour.
class Image : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    // Radial origins: Radial90 corners BottomLeft, TopLeft, TopRight, BottomRight;
    // Radial180 and Radial360 edges Bottom, Left, Top, Right. Bars: 0 starts at the left
    // or bottom, 1 at the right or top.
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite sprite;

private:
    // Beside the sprite: a frame reads the three together.
    mutable SpriteResolution resolution_;
    mutable const TextureCache* textures_ = nullptr;  // the world's, once known

public:
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    Vec2 SpriteSize() const;  // canvas units

    void Populate(DrawContext& ctx, const engine::Rect& rect) override;
    // Unseen, it only resolves its sprite.
    uint8_t ReadsWhenUnseen() const override { return 0; }
    UnseenWork WorkWhenUnseen() const override;
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int /*axis*/) const override { return -1; }
    uint64_t SizesStamp() const override;

private:
    struct SizesKey {
        Type type;
        float multiplier, pixelsPerUnit;
        engine::Rect border;
        Vec2 resolved;  // the sprite's pixels, as resolved now (zero without a sprite)
        bool operator==(const SizesKey&) const = default;
    };
    mutable KeyStamp<SizesKey> sizesStamp_;
    const ResolvedSprite& Resolved() const;
    void DrawSimple(DrawContext& ctx, engine::Rect rect, const ResolvedSprite& rs, Color c);
    void DrawSliced(DrawContext& ctx, const engine::Rect& rect, const ResolvedSprite& rs, Color c);
    void DrawTiled(DrawContext& ctx, const engine::Rect& rect, const ResolvedSprite& rs, Color c);
    void DrawFilled(DrawContext& ctx, const engine::Rect& rect, const ResolvedSprite& rs, Color c);

};

// A texture (or part of it, by normalised uvRect measured from the bottom-left) in a UI
// rectangle, without sprite settings.
class RawImage : public Graphic {
public:
    std::string texture;
    engine::Rect uvRect{0, 0, 1, 1};

    void Populate(DrawContext& ctx, const engine::Rect& rect) override;
    // Unseen, it only loads its texture.
    uint8_t ReadsWhenUnseen() const override { return 0; }

private:
    std::string loadedFor_;
    int textureId_ = 0;
};

}  // namespace engine
