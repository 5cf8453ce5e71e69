/*
 * Draws a sprite whole, nine-sliced, tiled or partly filled, and reports its sizes to the layout.
 * Sizes and drawing both go through Resolved, which keeps the looked-up texture data between
 * frames; Populate resolves first and then hands over to the draw method for the type. Destination
 * rectangles have y going up while source rectangles count rows from the top of the texture, so
 * the draw methods flip the vertical part whenever they cut a piece out. RawImage, at the end,
 * loads a texture itself and shows the part its uvRect names.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <span>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TextureCache.h"
#include "engine/core/Transform.h"

namespace engine {

// Asked every frame, by the canvas and the layout: the world's texture cache is looked up once.
const ResolvedSprite& Image::Resolved() const {
    if (!textures_) {
        // Without an object there is no world to ask, so textures_ stays null and a later call
        // looks again.
        if (!gameObject()) return resolution_.For(sprite);
        textures_ = &TextureCache::Of(GetWorld());
    }
    if (const ResolvedSprite* kept = resolution_.Kept(sprite, textures_->Frees())) return *kept;
    return resolution_.For(sprite, *textures_);
}

Vec2 Image::SpriteSize() const {
    if (sprite.Empty()) return {};
    // 64 pixels at 100 pixels per unit give 64 units, at 50 they give 128.
    return Resolved().size * (100.0f / sprite.pixelsPerUnit);
}

void Image::SetNativeSize() {
    auto* rt = Rect();
    if (!rt || sprite.Empty()) return;
    Vec2 s = SpriteSize();
    rt->SetSizeWithCurrentAnchors(0, s.x);
    rt->SetSizeWithCurrentAnchors(1, s.y);
}

float Image::MinSize(int axis) const {
    if (type != Type::Sliced && type != Type::Tiled) return 0;
    // The same scale as in DrawSliced, so the minimum is the size at which the borders just fit.
    // Borders of 10 left and 10 right at 100 pixels per unit and a multiplier of 2 give k 0.5 and
    // a minimum width of 10. The floor of 0.01 keeps a zero multiplier from dividing by zero.
    float k = 100.0f / sprite.pixelsPerUnit / std::max(pixelsPerUnitMultiplier, 0.01f);
    return axis == 0 ? (sprite.border.x + sprite.border.width) * k : (sprite.border.y + sprite.border.height) * k;
}

float Image::PreferredSize(int axis) const {
    if (sprite.Empty()) return 0;
    Vec2 s = SpriteSize();
    return axis == 0 ? s.x : s.y;
}

uint64_t Image::SizesStamp() const {
    const Vec2 resolved = sprite.Empty() ? Vec2{} : Resolved().size;
    // The key holds what MinSize and PreferredSize read. A further field read there must join it,
    // or a kept layout would go on using the old sizes.
    return sizesStamp_.For({type, pixelsPerUnitMultiplier, sprite.pixelsPerUnit, sprite.border, resolved});
}

Graphic::UnseenWork Image::WorkWhenUnseen() const {
    return [](Graphic& g, DrawContext&, const engine::Rect&) {
        if (auto& image = static_cast<Image&>(g); !image.sprite.Empty()) image.Resolved();
    };
}

void Image::Populate(DrawContext& ctx, const engine::Rect& rect) {
    // An unseen frame only resolves, so it loads what a drawn one would.
    if (!ctx.Draws()) {
        // This is a virtual call, so an override must not lead back to this Populate with the same
        // context, or the two would call each other without end.
        WorkWhenUnseen()(*this, ctx, rect);
        return;
    }
    Color c = DrawColor();
    if (sprite.Empty()) {
        // A filled image without a sprite still goes through the fill, so a plain coloured bar or
        // dial follows fillAmount.
        if (type == Type::Filled) {
            static const ResolvedSprite none{};
            DrawFilled(ctx, rect, none, c);
        } else {
            ctx.AddSolid(rect, c);
        }
        return;
    }
    const ResolvedSprite& rs = Resolved();
    // A placeholder covers the whole rectangle whatever the type, since borders and tiles are not
    // applied to it.
    if (rs.placeholder) {
        ctx.AddSprite(rs, rect, c);
        return;
    }
    switch (type) {
        case Type::Simple: DrawSimple(ctx, rect, rs, c); break;
        case Type::Sliced: DrawSliced(ctx, rect, rs, c); break;
        case Type::Tiled: DrawTiled(ctx, rect, rs, c); break;
        case Type::Filled: DrawFilled(ctx, rect, rs, c); break;
    }
}

namespace {
// Shrinks r along one axis to the content's proportions, and the pivot shares out the space left
// over. Square content in a 200 by 100 rectangle becomes 100 wide, moved right by 50 at pivot 0.5.
// Sizes of zero or less return r as it is, which also avoids dividing by zero.
engine::Rect FitAspect(engine::Rect r, Vec2 content, Vec2 pivot) {
    if (content.x <= 0 || content.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float want = content.x / content.y;
    if (r.width / r.height > want) {
        float w = r.height * want;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / want;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}
}  // namespace

void Image::DrawSimple(DrawContext& ctx, engine::Rect rect, const ResolvedSprite& rs, Color c) {
    if (preserveAspect) rect = FitAspect(rect, rs.size, Rect() ? Rect()->Pivot() : Vec2{0.5f, 0.5f});
    ctx.AddSprite(rs, rect, c);
}

void Image::DrawSliced(DrawContext& ctx, const engine::Rect& rect, const ResolvedSprite& rs, Color c) {
    const engine::Rect& src = rs.source;
    const engine::Rect& b = sprite.border;
    float k = 100.0f / sprite.pixelsPerUnit / std::max(pixelsPerUnitMultiplier, 0.01f);
    // In a border x is left, y bottom, width right and height top. Only the drawn borders are
    // scaled by k; the source cuts below stay in pixels.
    float l = b.x * k, bo = b.y * k, r = b.width * k, t = b.height * k;
    if (l + r > rect.width && l + r > 0) {
        // Borders wider than the rectangle shrink in proportion: 30 and 10 in a width of 20 become
        // 15 and 5, and the middle column ends up with no width.
        float s = rect.width / (l + r);
        l *= s;
        r *= s;
    }
    if (bo + t > rect.height && bo + t > 0) {
        float s = rect.height / (bo + t);
        bo *= s;
        t *= s;
    }
    const float dx[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()};
    const float dy[4] = {rect.yMin(), rect.yMin() + bo, rect.yMax() - t, rect.yMax()};
    const float sx[4] = {src.xMin(), src.xMin() + b.x, src.xMax() - b.width, src.xMax()};
    // Source rows from the top of the texture: the bottom row is the last.
    const float sy[4] = {src.yMax(), src.yMax() - b.y, src.yMin() + b.height, src.yMin()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            engine::Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // The rows of sy run downwards in value, so the next entry is the top of the piece.
            // With a source from 0 to 100 and a bottom border of 10, row 0 reads from 90 to 100.
            engine::Rect s{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
            // Borders of zero and squeezed middles make empty cells, which add nothing to the
            // list.
            if (d.width <= 0.001f || d.height <= 0.001f || s.width <= 0 || s.height <= 0) continue;
            ctx.AddSprite(rs, d, s, c);
        }
}

void Image::DrawTiled(DrawContext& ctx, const engine::Rect& rect, const ResolvedSprite& rs, Color c) {
    Vec2 tile = SpriteSize() / std::max(pixelsPerUnitMultiplier, 0.01f);
    if (tile.x <= 0 || tile.y <= 0) return;
    const engine::Rect& src = rs.source;
    // Rounded up, so a partial tile at the right or top edge is counted: width 250 with tiles of
    // 100 gives 3 columns.
    int cols = static_cast<int>(std::ceil(rect.width / tile.x)), rows = static_cast<int>(std::ceil(rect.height / tile.y));
    if (static_cast<long>(cols) * rows > 4096) {  // a tiny tile in a huge rect: stretch instead of flooding the list
        ctx.AddSprite(rs, rect, c);
        return;
    }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            float x0 = rect.x + i * tile.x, y0 = rect.y + j * tile.y;
            float x1 = std::min(x0 + tile.x, rect.xMax()), y1 = std::min(y0 + tile.y, rect.yMax());
            // The shown share of a tile, below 1 where the rectangle cuts it. The third tile in a
            // width of 250 shows 50 of 100, so it reads the left half of the source; a row cut at
            // the top keeps the source's bottom part.
            float fx = (x1 - x0) / tile.x, fy = (y1 - y0) / tile.y;
            engine::Rect s{src.x, src.y + src.height * (1 - fy), src.width * fx, src.height * fy};
            ctx.AddSprite(rs, {x0, y0, x1 - x0, y1 - y0}, s, c);
        }
}

void Image::DrawFilled(DrawContext& ctx, const engine::Rect& rectIn, const ResolvedSprite& rs, Color c) {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    engine::Rect rect = preserveAspect && rs.texture ? FitAspect(rectIn, rs.size, Rect() ? Rect()->Pivot() : Vec2{0.5f, 0.5f}) : rectIn;
    engine::Rect src = rs.source;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // Both rectangles are cut by the same share, so the picture is uncovered, not squeezed. At
        // 0.25 from the right, a 200 wide image draws its last 50 units with the last quarter of
        // the source.
        engine::Rect d = rect, s = src;
        if (fillMethod == FillMethod::Horizontal) {
            d.width *= amount;
            s.width *= amount;
            if (fillOrigin == 1) {
                d.x = rect.xMax() - d.width;
                s.x = src.xMax() - s.width;
            }
        } else {
            d.height *= amount;
            s.height *= amount;
            if (fillOrigin == 1) d.y = rect.yMax() - d.height;  // from the top: the source's top part
            else s.y = src.yMax() - s.height;                   // from the bottom: the source's bottom part
        }
        if (rs.texture) ctx.AddSprite(rs, d, s, c);
        else ctx.AddSolid(d, c);
        return;
    }

    // Radial: a fan from the centre over the swept part of the rectangle's outline.
    const int o = ((fillOrigin % 4) + 4) % 4;
    // The wrapped origin o lies in 0 to 3 even for a negative fillOrigin (-1 gives 3), so it can
    // index the tables below.
    Vec2 center;
    float start = 0, total = 360;  // clockwise start angle in degrees
    if (fillMethod == FillMethod::Radial360) {
        center = rect.center();
        const float starts[4] = {-90, 180, 90, 0};  // bottom, left, top, right
        start = starts[o];
    } else if (fillMethod == FillMethod::Radial180) {
        total = 180;
        // The centre lies in the middle of one edge, and the start angle runs along that edge so
        // that the clockwise half turn covers the inside.
        const Vec2 centers[4] = {{rect.center().x, rect.yMin()}, {rect.xMin(), rect.center().y}, {rect.center().x, rect.yMax()}, {rect.xMax(), rect.center().y}};
        const float starts[4] = {180, 90, 0, -90};
        center = centers[o];
        start = starts[o];
    } else {
        total = 90;
        // The centre is a corner, and the clockwise quarter turn from the start angle spans the
        // two edges that meet there.
        const Vec2 centers[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
        const float starts[4] = {90, 0, -90, 180};
        center = centers[o];
        start = starts[o];
    }
    const float sweep = total * amount;
    float a0, a1;  // counter-clockwise from a0 to a1
    // Clockwise means falling angles, so the start is the upper end. A quarter fill from the
    // bottom left at amount 0.5 covers 45 to 90 degrees clockwise, and 0 to 45 the other way
    // round.
    if (fillClockwise) {
        a1 = start;
        a0 = start - sweep;
    } else {
        a0 = start - total;
        a1 = a0 + sweep;
    }
    // Follows a ray from the centre to the nearest edge it faces. Components close to zero are
    // skipped: when the centre lies on an edge and the ray runs along it, rounding can leave a
    // tiny component towards that edge, which would give t = 0 and pull the point back to the
    // centre.
    auto boundary = [&](float deg) {
        Vec2 d{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)};
        float t = 1e30f;
        if (d.x > 1e-6f) t = std::min(t, (rect.xMax() - center.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (rect.xMin() - center.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (rect.yMax() - center.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (rect.yMin() - center.y) / d.y);
        return center + d * std::max(0.0f, t);
    };
    // At most the start, four corners and the end: fixed arrays, as fills change every frame.
    std::array<float, 6> angles{a0};
    size_t angleCount = 1;
    const Vec2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
    // Corners inside the sweep need points of their own, or a triangle spanning two edges would
    // cut the corner off.
    for (const Vec2& corner : corners) {
        Vec2 d = corner - center;
        // In a quarter fill one corner is the centre itself and has no direction.
        if (d.Length() < 1e-4f) continue;
        // Turned by whole circles into the range from a0 up to a0 + 360 to be comparable with the
        // sweep: with a0 at -270, a corner at 135 becomes -225. Corners exactly at a0 or a1 are
        // dropped, as the ends are already points.
        float a = std::atan2(d.y, d.x) * kRad2Deg;
        while (a < a0) a += 360;
        while (a >= a0 + 360) a -= 360;
        if (a > a0 && a < a1) angles[angleCount++] = a;
    }
    for (size_t i = 2; i < angleCount; ++i)  // the corners in increasing angle (a0 is the least)
        for (size_t j = i; j > 1 && angles[j] < angles[j - 1]; --j) std::swap(angles[j], angles[j - 1]);
    angles[angleCount++] = a1;

    const auto& tex = TextureCache::Of(GetWorld()).Get(rs.texture);
    auto uvOf = [&](Vec2 p) {
        if (!rs.texture || tex.width == 0) return Vec2{0, 0};
        // The position within the drawn rectangle, 0 to 1 from its bottom left. The vertical share
        // is then turned over, so the bottom edge reads the last source row.
        float fx = rect.width > 0 ? (p.x - rect.x) / rect.width : 0, fy = rect.height > 0 ? (p.y - rect.y) / rect.height : 0;
        return Vec2{(src.x + fx * src.width) / static_cast<float>(tex.width), (src.y + (1 - fy) * src.height) / static_cast<float>(tex.height)};
    };
    Color vc = Multiply(rs.placeholder ? kPlaceholderColor : c, Color::White());
    std::array<DrawContext::Vertex, 7> verts;
    verts[0] = {center, uvOf(center), vc};
    for (size_t i = 0; i < angleCount; ++i) {
        Vec2 p = boundary(angles[i]);
        verts[i + 1] = {p, uvOf(p), vc};
    }
    const size_t vertexCount = angleCount + 1;
    std::array<uint32_t, 18> idx;
    size_t indexCount = 0;
    // Neighbouring outline points form a triangle with the centre, vertex 0. Four angles make five
    // vertices and three triangles; the most, six angles, makes five triangles, whose 15 indices
    // fit the array.
    for (uint32_t i = 1; i + 1 < vertexCount; ++i) {
        idx[indexCount++] = 0;
        idx[indexCount++] = i;
        idx[indexCount++] = i + 1;
    }
    ctx.AddMesh(rs.placeholder ? 0 : rs.texture, std::span(verts.data(), vertexCount), std::span(idx.data(), indexCount));
}

void RawImage::Populate(DrawContext& ctx, const engine::Rect& rect) {
    ResolvedSprite rs;
    if (loadedFor_ != texture) {
        textureId_ = TextureCache::Of(GetWorld()).Load(texture);
        // Noted whatever the load gave, so a path that failed is not loaded again each frame.
        loadedFor_ = texture;
    }
    // Loaded; what follows adds items, and reports nothing a drawn frame would not: a
    // texture that failed draws as a placeholder, which is not reported.
    if (!ctx.Draws()) return;
    rs.texture = textureId_;
    const auto& tex = TextureCache::Of(GetWorld()).Get(rs.texture);
    if (texture.empty()) {
        ctx.AddSolid(rect, DrawColor());
        return;
    }
    if (!tex.ok()) {
        rs.placeholder = true;
        ctx.AddSprite(rs, rect, DrawColor());
        return;
    }
    float w = static_cast<float>(tex.width), h = static_cast<float>(tex.height);
    // uvRect counts from the bottom, the source from the top: y 0 and height 0.5 on a texture 100
    // high read rows 50 to 100, the lower half.
    rs.source = {uvRect.x * w, (1 - uvRect.y - uvRect.height) * h, uvRect.width * w, uvRect.height * h};
    rs.size = {rs.source.width, rs.source.height};
    ctx.AddSprite(rs, rect, DrawColor());
}

}  // namespace engine
