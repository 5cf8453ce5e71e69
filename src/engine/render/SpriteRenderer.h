#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"

namespace engine {

// Draws a sprite at its object, placed by the sprite's pivot and sized by its pixels per
// unit; without a sprite, a rectangle of `size` world units in `color`.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = Color::White();
    Vec2 size{1, 1};
    bool flipX = false, flipY = false;

    // The local rectangle the sprite covers.
    engine::Rect LocalBounds();
    void Collect(DrawContext& ctx) override;

private:
    engine::Rect BoundsOf(const ResolvedSprite& resolved) const;
    SpriteResolution resolution_;
};

// A polyline of points (local space, or world space with useWorldSpace) with a width and
// colour that blend from start to end.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    bool loop = false;
    bool useWorldSpace = false;

    void Collect(DrawContext& ctx) override;
};

// Triangles with a colour per vertex and, optionally, a texture mapped by uvs (normalised,
// from the texture's top-left). With a material the triangles take its colour (times their
// own) and blending, and no texture: the engine's material shader is plain colour.
class MeshRenderer : public Renderer {
public:
    std::vector<Vec2> vertices;
    std::vector<Color> colors;  // one per vertex; white when missing
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    std::string texture;
    Color color = Color::White();
    std::shared_ptr<const Material> material;  // set by code, not by scenes

    void Collect(DrawContext& ctx) override;

private:
    std::string loadedFor_;
    int textureId_ = 0;
};

// Text drawn in the world. fontSize is in pixels at 100 pixels per unit; the block sits on
// the object by its alignment (MiddleCenter: centred on it) and wraps at `width` world
// units when width > 0.
class TextRenderer : public Renderer {
public:
    StampedString text;
    StampedString font{FontLibrary::kDefaultFont};
    int fontSize = 32;
    int fontStyle = kFontNormal;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float width = 0;
    float lineSpacing = 1;
    bool richText = true;
    TextEffects effects;

    const TextLayout& CurrentLayout();
    void Collect(DrawContext& ctx) override;

private:
    // The settings as of the last change to the fields, with a stamp that moves with them.
    TextSettings settings_;
    uint64_t settingsStamp_ = 0;
    uint64_t fontStamp_ = 0;
    TextBlock block_;
};

}  // namespace engine
