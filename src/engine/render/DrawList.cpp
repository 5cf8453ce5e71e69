/*
 * Builds a frame's draw items, whose vertices and indices sit in arrays shared by the whole list,
 * each item holding the start and length of its ranges. DrawContext stamps an item with its
 * current state, such as tint, clip and camera, then appends geometry carried through its matrix
 * to world space and through its projection to the screen. The item is dropped again if its screen
 * bounds miss the view or the clip. That works only on the last item, so one item's geometry must
 * be finished before the next is begun. While draws_ is false nothing is added, though AddSprite
 * still reports missing textures.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/core/World.h"

namespace engine {

// Corners come in PushQuad's order: bottom-left, top-left, top-right, bottom-right before any
// rotation. For a mesh these are merely its first four vertices, and an item with fewer leaves the
// rest at their default.
std::array<Vec2, 4> DrawList::ScreenQuad(const DrawItem& item) const {
    std::array<Vec2, 4> q{};
    for (uint32_t i = 0; i < 4 && i < item.vertexCount; ++i) q[i] = vertices[item.firstVertex + i].screen;
    return q;
}

std::array<Vec2, 4> DrawList::WorldQuad(const DrawItem& item) const {
    std::array<Vec2, 4> q{};
    for (uint32_t i = 0; i < 4 && i < item.vertexCount; ++i) q[i] = vertices[item.firstVertex + i].world;
    return q;
}

Rect DrawList::ScreenBounds(const DrawItem& item) const {
    if (item.vertexCount == 0) return {};
    Vec2 lo = vertices[item.firstVertex].screen, hi = lo;
    for (uint32_t i = 1; i < item.vertexCount; ++i) {
        Vec2 p = vertices[item.firstVertex + i].screen;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The pointers lead into items, so they hold only until that vector grows or shrinks.
std::vector<const DrawItem*> DrawList::ItemsOf(uint64_t objectId) const {
    std::vector<const DrawItem*> out;
    for (auto& item : items)
        if (item.object == objectId) out.push_back(&item);
    return out;
}

// The ranges start at the current ends of the shared arrays, so the caller must append this item's
// geometry before anything else is added. The returned reference dies when items next reallocates.
// The values are positional and must follow the order of DrawItem's fields.
DrawItem& DrawContext::NewItem(DrawKind kind, Color color) {
    // Every field given in place: cheaper than clearing a new item and then setting it.
    // Braces, not parentheses: clang before 16 has no parenthesised aggregate initialisation.
    return list_.items.emplace_back(DrawItem{kind, 0, Rect{}, static_cast<uint32_t>(list_.vertices.size()), 0u,
                                             static_cast<uint32_t>(list_.indices.size()), 0u, Multiply(color, tint), clip,
                                             std::shared_ptr<const std::string>(), FontKey{}, camera, object, layer, order,
                                             depth, blend});
}

namespace {
// Touching edges count as overlap: spans 0 to 10 and 10 to 20 meet. Bounds with no width or
// height, as a flat line has, can therefore still be kept.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}
}  // namespace

// Must be called last for an item, and only while it is the newest, because pop_back removes
// whatever is at the end. The caller's reference is dead after a drop. The vertices already
// written stay in the array, and the next item starts after them.
inline void DrawContext::KeepIfSeen(const DrawItem& item, const Rect& bounds) {
    if (!Overlaps(bounds, view) || !Overlaps(bounds, item.clip)) list_.items.pop_back();
}

void DrawContext::PushQuad(DrawItem& item, float x0, float y0, float x1, float y1, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color) {
    auto& out = list_.vertices;
    // One check covers all four vertices. Doubling keeps reallocations rare: with capacity 100 and
    // 98 used, it reserves 200.
    if (out.capacity() - out.size() < 4) out.reserve(std::max<size_t>(2 * out.capacity(), 64));
    // A rectangle's corners share their products with the matrix: four per axis, not eight.
    const Transform::Matrix& m = matrix;
    const float ax0 = m.a * x0, ax1 = m.a * x1, bx0 = m.b * x0, bx1 = m.b * x1;
    const float cy0 = m.c * y0, cy1 = m.c * y1, dy0 = m.d * y0, dy1 = m.d * y1;
    const Vec2 world[4] = {{ax0 + cy0 + m.tx, bx0 + dy0 + m.ty},
                           {ax0 + cy1 + m.tx, bx0 + dy1 + m.ty},
                           {ax1 + cy1 + m.tx, bx1 + dy1 + m.ty},
                           {ax1 + cy0 + m.tx, bx1 + dy0 + m.ty}};
    // Listed in the same corner order as world, so each corner gets its own texture point.
    const Vec2 uv[4] = {uvBottomLeft, {uvBottomLeft.x, uvTopRight.y}, uvTopRight, {uvTopRight.x, uvBottomLeft.y}};
    Vec2 lo, hi;
    for (int i = 0; i < 4; ++i) {
        const Vec2 s = projection.Apply(world[i]);
        out.push_back({world[i], s, uv[i], color});
        // The matrix may rotate or mirror the rectangle, so any corner can be the lowest or
        // highest; the first one seeds both bounds.
        lo = i == 0 ? s : Vec2{std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = i == 0 ? s : Vec2{std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    item.vertexCount = 4;
    KeepIfSeen(item, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

void DrawContext::AddSolid(const Rect& r, Color color) {
    if (!draws_) return;
    DrawItem& item = NewItem(DrawKind::Solid, color);
    PushQuad(item, r.xMin(), r.yMin(), r.xMax(), r.yMax(), {0, 1}, {1, 0}, item.color);
}

void MissingTextureReports::Report(uint64_t object, int texture) {
    // The insert fails for a pair already seen, so each object and texture is logged once, not
    // every frame. The name is looked up only past this point, which keeps repeats cheap.
    if (!reported_.insert({object, texture}).second) return;
    const std::string name = nameOf_ ? nameOf_(object) : std::string();
    const std::string who = name.empty() ? "A sprite" : "The sprite of '" + name + "'";
    if (texture == 0) {
        Log::Error(who + " names no texture; it is not drawn");
        return;
    }
    const std::string& path = TextureCache::Of(World::Current()).Get(texture).path;
    Log::Error(who + " shows a texture that is gone (" + (path.empty() ? std::to_string(texture) : path) +
               "); it draws as the missing-art placeholder");
}

void DrawContext::AddSprite(const ResolvedSprite& sprite, const Rect& r, const Rect& src, Color color, bool flipX, bool flipY) {
    // Checked on frames nobody sees too, so a run reports the same whatever it draws.
    const bool gone = !sprite.placeholder && sprite.texture != 0 && !TextureCache::Of(World::Current()).Get(sprite.texture).ok();
    if (!sprite.placeholder && (sprite.texture == 0 || gone) && missing_) missing_->Report(object, sprite.texture);
    // Texture 0 draws nothing, whereas a nonzero texture that failed goes on to the placeholder
    // below.
    if (!draws_ || (!sprite.placeholder && sprite.texture == 0)) return;
    if (sprite.placeholder || gone) {
        DrawItem& item = NewItem(DrawKind::Placeholder, kPlaceholderColor);
        // Replaces the alpha NewItem worked out, so the placeholder is exactly as opaque as the
        // tint. The sprite's own colour is not used.
        item.color.a = tint.a;
        PushQuad(item, r.xMin(), r.yMin(), r.xMax(), r.yMax(), {0, 1}, {1, 0}, item.color);
        return;
    }
    const auto& tex = TextureCache::Of(World::Current()).Get(sprite.texture);
    DrawItem& item = NewItem(DrawKind::Sprite, color);
    item.texture = sprite.texture;
    item.source = src;
    float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    // The source rectangle is in texture pixels: x from 64 to 128 in a texture 256 wide gives u
    // from 0.25 to 0.5. Flipping swaps these values and leaves the corners alone, so the bounds
    // stay the same.
    float u0 = src.xMin() / tw, u1 = src.xMax() / tw, v0 = src.yMin() / th, v1 = src.yMax() / th;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // v1 goes to the bottom corners because v grows downwards in the picture while y grows
    // upwards. The item's fields are set before this call, since it may drop the item.
    PushQuad(item, r.xMin(), r.yMin(), r.xMax(), r.yMax(), {u0, v1}, {u1, v0}, item.color);
}

void DrawContext::AddMesh(int texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    if (!draws_ || vertices.empty() || indices.size() < 3) return;
    DrawItem& item = NewItem(DrawKind::Mesh, Color::White());
    item.texture = texture;
    // Written in place, with the screen bounds found on the way: skeletons send a few
    // hundred vertices each per frame.
    const size_t n = vertices.size();
    const size_t firstVertex = list_.vertices.size();
    list_.vertices.resize(firstVertex + n);
    DrawVertex* out = list_.vertices.data() + firstVertex;
    const Transform::Matrix m = matrix;  // copies: the writes below could alias the fields
    const Projection toScreen = projection;
    const Color t = tint;
    Vec2 lo, hi;
    for (size_t i = 0; i < n; ++i) {
        const Vertex& v = vertices[i];
        const Vec2 w = m.Apply(v.position);
        const Vec2 s = toScreen.Apply(w);
        out[i] = {w, s, v.uv, Multiply(v.color, t)};
        lo = i == 0 ? s : Vec2{std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = i == 0 ? s : Vec2{std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    const size_t firstIndex = list_.indices.size();
    list_.indices.resize(firstIndex + indices.size());
    uint32_t* idx = list_.indices.data() + firstIndex;
    // Indices count from the item's own first vertex, not from the start of the shared array. One
    // out of range becomes 0, so with 4 vertices an index of 7 cannot reach into another item's.
    for (size_t i = 0; i < indices.size(); ++i) idx[i] = indices[i] < n ? indices[i] : 0;
    item.vertexCount = static_cast<uint32_t>(n);
    item.indexCount = static_cast<uint32_t>(indices.size());
    KeepIfSeen(item, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

// Begins a mesh that AppendConvex fills piece by piece and CloseMesh ends. No other item may be
// added in between, as its vertices would fall inside this mesh's range and CloseMesh would pop
// the wrong item. The place is kept as an index, which survives items reallocating.
void DrawContext::OpenMesh(int texture) {
    if (!draws_) return;
    DrawItem& item = NewItem(DrawKind::Mesh, Color::White());
    item.texture = texture;
    meshItem_ = list_.items.size() - 1;
}

void DrawContext::AppendConvex(const Transform::Matrix& part, std::span<const Vec2> points, const Color* colors,
                               Color color) {
    if (!draws_) return;
    // As AddMesh would place vertices first put in local space by part.
    DrawItem& item = list_.items[meshItem_];
    const size_t n = points.size();
    // Where this piece starts within the mesh, since the indices below are relative to the item's
    // first vertex.
    const uint32_t first = static_cast<uint32_t>(list_.vertices.size()) - item.firstVertex;
    const size_t firstVertex = list_.vertices.size();
    list_.vertices.resize(firstVertex + n);
    DrawVertex* out = list_.vertices.data() + firstVertex;
    const Transform::Matrix m = matrix;  // copies: the writes below could alias the fields
    const Projection toScreen = projection;
    const Color t = tint;
    Vec2 lo = meshLo_, hi = meshHi_;
    // An empty mesh still has the previous mesh's bounds in meshLo_ and meshHi_, so the first
    // point overwrites them instead of widening them.
    bool none = item.vertexCount == 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 w = m.Apply(part.Apply(points[i]));
        const Vec2 s = toScreen.Apply(w);
        out[i] = {w, s, {}, Multiply(colors ? colors[i] : color, t)};
        lo = none ? s : Vec2{std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = none ? s : Vec2{std::max(hi.x, s.x), std::max(hi.y, s.y)};
        none = false;
    }
    meshLo_ = lo, meshHi_ = hi;
    item.vertexCount += static_cast<uint32_t>(n);
    if (n < 3) return;
    const size_t at = list_.indices.size();
    list_.indices.resize(at + 3 * (n - 2));
    uint32_t* idx = list_.indices.data() + at;
    // A fan from the first point, which fills the outline properly only if it is convex. Five
    // points give three triangles, 0 1 2, 0 2 3 and 0 3 4, hence 3 * (n - 2) indices.
    for (uint32_t i = 1; i + 1 < n; ++i, idx += 3) idx[0] = first, idx[1] = first + i, idx[2] = first + i + 1;
    item.indexCount += static_cast<uint32_t>(3 * (n - 2));
}

void DrawContext::CloseMesh() {
    if (!draws_) return;
    const DrawItem& item = list_.items[meshItem_];
    // Without a whole triangle there is nothing to draw, so the mesh's vertices and indices are
    // cut off too. Both starts are read before pop_back ends the item's life.
    if (item.indexCount < 3) {
        list_.vertices.resize(item.firstVertex);
        list_.indices.resize(item.firstIndex);
        list_.items.pop_back();
        return;
    }
    KeepIfSeen(item, {meshLo_.x, meshLo_.y, meshHi_.x - meshLo_.x, meshHi_.y - meshLo_.y});
}

void DrawContext::AddLine(const std::vector<Vec2>& pts, float startWidth, float endWidth, Color start, Color end, bool loop) {
    if (!draws_ || pts.size() < 2) return;
    std::vector<Vec2> p = pts;
    if (loop) p.push_back(pts.front());
    const size_t n = p.size();
    float total = 0;
    std::vector<float> along(n, 0);
    // Running length at each point, so width and colour change evenly with distance, not per
    // point. For (0,0), (3,0), (3,4) it holds 0, 3, 7, and the middle point gets t = 3/7.
    for (size_t i = 1; i < n; ++i) along[i] = total += Vec2::Distance(p[i - 1], p[i]);
    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
    for (size_t i = 0; i < n; ++i) {
        // Miter-free joints: each point's normal averages its two segments.
        Vec2 dir{0, 0};
        if (i > 0) dir += p[i] - p[i - 1];
        if (i + 1 < n) dir += p[i + 1] - p[i];
        float len = dir.Length();
        // The direction turned a quarter left. Segments (3,0) and (0,4) sum to (3,4), giving
        // normal (-0.8, 0.6). When a line doubles straight back the sum is zero, and the fallback
        // avoids dividing by it.
        Vec2 normal = len > 1e-6f ? Vec2{-dir.y / len, dir.x / len} : Vec2{0, 1};
        float t = total > 0 ? along[i] / total : 0;
        float half = Lerp(startWidth, endWidth, t) * 0.5f;
        Color c = Color::Lerp(start, end, t);
        verts.push_back({p[i] + normal * half, {0, 0}, c});
        verts.push_back({p[i] - normal * half, {0, 1}, c});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, one on each side. The first segment has a = 0
            // and becomes triangles 0 1 2 and 1 3 2.
            uint32_t a = static_cast<uint32_t>(2 * (i - 1));
            idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    AddMesh(0, verts, idx);
}

void DrawContext::AddText(const TextLayout& layout, Vec2 topLeft, float scale, Color multiply, Vec2 offset, int outline,
                          const Color* replaceColor) {
    if (!draws_) return;
    for (const TextRun& run : layout.runs) {
        // A replacement colour overrides every run's own, but multiply and the tint still apply to
        // it.
        Color c = replaceColor ? *replaceColor : run.color;
        DrawItem& item = NewItem(DrawKind::Text, Multiply(c, multiply));
        item.text = run.text;
        item.font = run.font;
        item.font.outline = outline;
        float grow = static_cast<float>(outline);
        float x0 = topLeft.x + offset.x + (run.position.x - grow) * scale;
        // The outline widens the box on all sides before scaling: a run of 100 by 20 with outline
        // 2 and scale 0.5 covers 52 by 12. The offset is not scaled.
        float x1 = x0 + (run.size.x + 2 * grow) * scale;
        // Run positions count down from the top of the layout while y here grows upwards, so they
        // are subtracted.
        float y1 = topLeft.y + offset.y - (run.position.y - grow) * scale;
        float y0 = y1 - (run.size.y + 2 * grow) * scale;
        PushQuad(item, x0, y0, x1, y1, {0, 1}, {1, 0}, item.color);
    }
}

}  // namespace engine
