#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Font.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera;

enum class DrawKind { Sprite, Solid, Text, Mesh, Placeholder };
// Alpha: the item blends over what is below by its alpha. Replace: its colour and alpha
// replace the pixels it covers (a flat overlay that nothing shows through).
enum class DrawBlend { Alpha, Replace };

// world: where the vertex is in the world (for screen-overlay UI, equal to screen);
// screen: pixels from the bottom-left corner of the screen, y up; uv: normalised texture
// coordinates from the texture's top-left corner.
struct DrawVertex {
    Vec2 world;
    Vec2 screen;
    Vec2 uv;
    Color color;
};

// One thing to draw. Its vertices live in the list's pool; a quad has four (bottom-left,
// top-left, top-right, bottom-right) and no indices. DrawContext::NewItem gives every field
// in this order: keep the two in step.
struct DrawItem {
    DrawKind kind = DrawKind::Solid;
    int texture = 0;      // TextureCache id; 0 for solid colour and text
    Rect source{};        // texture pixels of a sprite
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    Color color;          // the colour the item was drawn with, tint and group alpha applied
    Rect clip{};          // screen pixels; always set (the camera's rectangle at least)
    std::shared_ptr<const std::string> text;  // Text: the run's characters, shared with its layout
    FontKey font;         // Text: the face
    int camera = -1;      // index into DrawList::cameras; -1 for screen-overlay UI
    uint64_t object = 0;  // instance id of the object that drew it
    int layer = 0, order = 0;
    float depth = 0;      // world z; larger draws first within one layer and order
    DrawBlend blend = DrawBlend::Alpha;
};

struct DrawCamera {
    Rect pixelRect;
    Color background;
    bool clear = true;
};

// What a frame draws, in final order. Built the same with or without a window.
struct DrawList {
    std::vector<DrawCamera> cameras;
    std::vector<DrawItem> items;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        cameras.clear();
        items.clear();
        vertices.clear();
        indices.clear();
    }
    // Corners of a quad item in screen pixels (bottom-left, top-left, top-right, bottom-right).
    std::array<Vec2, 4> ScreenQuad(const DrawItem& item) const;
    std::array<Vec2, 4> WorldQuad(const DrawItem& item) const;
    Rect ScreenBounds(const DrawItem& item) const;
    // Items an object drew, in draw order.
    std::vector<const DrawItem*> ItemsOf(uint64_t objectId) const;
};

// A sprite asked to be drawn without a live texture is never a plain quad of its colour (a
// solid white square): one that names no texture draws nothing, one whose texture was freed
// after it was resolved draws the magenta placeholder, as missing art does. Each object's
// such sprite is reported once, by the object's name. Kept by a world's render system.
class MissingTextureReports {
public:
    explicit MissingTextureReports(std::function<std::string(uint64_t object)> nameOf) : nameOf_(std::move(nameOf)) {}
    void Report(uint64_t object, int texture);

private:
    std::function<std::string(uint64_t)> nameOf_;
    std::set<std::pair<uint64_t, int>> reported_;
};

// Collects the items of renderers and UI graphics. Geometry is given in the drawing
// object's local space and placed by `matrix`; colours are multiplied by `tint`.
// Modules with renderers of their own (skeletons, debug shapes) draw through this.
// A context that does not draw (a frame nobody sees) takes no items: renderers still resolve
// their sprites and lay out their texts, so the frame's loads and reports stay the same,
// and may skip building geometry when Draws() is false.
class DrawContext {
public:
    explicit DrawContext(DrawList& list, bool draws = true, MissingTextureReports* missing = nullptr)
        : list_(list), draws_(draws), missing_(missing) {}

    bool Draws() const { return draws_; }

    Transform::Matrix matrix;
    Color tint = Color::White();
    Rect clip{};
    // Screen pixels the frame shows (the camera's rectangle or the screen): items outside it
    // or their clip are dropped as they are added. Their vertices stay in the pool.
    Rect view{-kUnbounded, -kUnbounded, 2 * kUnbounded, 2 * kUnbounded};
    bool clipped = false;
    int layer = 0, order = 0;
    float depth = 0;
    uint64_t object = 0;
    int camera = -1;
    DrawBlend blend = DrawBlend::Alpha;

    // World to screen for the camera being drawn (identity for screen-overlay UI).
    struct Projection {
        Vec2 eye;             // camera position
        float pixelsPerUnit = 1;
        Vec2 center;          // screen point the eye maps to
        bool identity = true;
        Vec2 Apply(Vec2 w) const { return identity ? w : (w - eye) * pixelsPerUnit + center; }
    } projection;
    Vec2 ToScreen(Vec2 world) const { return projection.Apply(world); }

    struct Vertex {
        Vec2 position;  // local
        Vec2 uv;        // normalised, from the texture's top-left
        Color color;
    };

    void AddSolid(const Rect& local, Color color);
    // Draws source (texture pixels) of a sprite into a local rectangle; a placeholder
    // sprite draws magenta, and so does one whose texture was freed; one that names no
    // texture draws nothing (both reported once).
    void AddSprite(const ResolvedSprite& sprite, const Rect& local, const Rect& source, Color color, bool flipX = false,
                   bool flipY = false);
    void AddSprite(const ResolvedSprite& sprite, const Rect& local, Color color, bool flipX = false, bool flipY = false) {
        AddSprite(sprite, local, sprite.source, color, flipX, flipY);
    }
    // Triangles; texture 0 for vertex colours only.
    void AddMesh(int texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    // The same item built in place, for renderers that make hundreds of vertices a frame:
    // OpenMesh starts it, AppendConvex adds a convex outline (a fan round its first point)
    // placed by part, then by matrix, with one colour per point or color; CloseMesh ends it
    // (an item without triangles is dropped, its vertices too). One mesh open at a time.
    void OpenMesh(int texture);
    void AppendConvex(const Transform::Matrix& part, std::span<const Vec2> points, const Color* colors, Color color);
    void CloseMesh();
    // A polyline of the given width; colours blend from start to end along it.
    void AddLine(const std::vector<Vec2>& points, float startWidth, float endWidth, Color start, Color end, bool loop = false);
    // Text laid out by LayOutText. topLeft is the block's top-left in local space and
    // scale turns font pixels into local units.
    void AddText(const TextLayout& layout, Vec2 topLeft, float scale, Color multiply, Vec2 offset = {}, int outline = 0,
                 const Color* replaceColor = nullptr);

    DrawList& List() { return list_; }

private:
    static constexpr float kUnbounded = 1e30f;
    DrawItem& NewItem(DrawKind kind, Color color);
    // The last use of item: it is dropped when it falls outside the view or its clip.
    // A local rectangle by its edges, with the texture coordinates of its bottom-left and
    // top-right corners.
    void PushQuad(DrawItem& item, float x0, float y0, float x1, float y1, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color);
    void KeepIfSeen(const DrawItem& item, const Rect& screenBounds);  // the last use of item too
    DrawList& list_;
    bool draws_;
    MissingTextureReports* missing_;
    size_t meshItem_ = 0;  // the open mesh's item, with its screen bounds so far
    Vec2 meshLo_, meshHi_;
};

inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
