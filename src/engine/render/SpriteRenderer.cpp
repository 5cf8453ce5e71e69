/*
 * Feeds sprites, lines, meshes and texts from their components' fields into a DrawContext. Sprites
 * and meshes see to their textures before asking whether the context draws, so that order must
 * stay. Texts first refresh a stamped copy of their settings, by which the TextBlock decides
 * whether its layout still holds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/TextureCache.h"

namespace engine {

engine::Rect SpriteRenderer::LocalBounds() {
    if (sprite.Empty()) return {-size.x / 2, -size.y / 2, size.x, size.y};
    return BoundsOf(resolution_.For(sprite));
}

// At 100 pixels per unit, a 200 by 100 pixel sprite with pivot 0.5, 0.5 gives x -1, y -0.5, width
// 2, height 1.
engine::Rect SpriteRenderer::BoundsOf(const ResolvedSprite& resolved) const {
    Vec2 s = resolved.size / sprite.pixelsPerUnit;
    return {-sprite.pivot.x * s.x, -sprite.pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::Collect(DrawContext& ctx) {
    if (sprite.Empty()) {
        ctx.AddSolid(LocalBounds(), color);
        return;
    }
    const ResolvedSprite& resolved = resolution_.For(sprite);
    // Resolved, so a frame nobody sees loads what a drawn one would; a fresh resolution has
    // no freed texture to report.
    if (!ctx.Draws()) return;
    ctx.AddSprite(resolved, BoundsOf(resolved), color, flipX, flipY);
}

void LineRenderer::Collect(DrawContext& ctx) {
    // Points already in world space must not be moved by the object's own matrix.
    if (useWorldSpace) ctx.matrix = Transform::Matrix{};
    ctx.AddLine(points, startWidth, endWidth, startColor, endColor, loop);
}

void MeshRenderer::Collect(DrawContext& ctx) {
    // Both strings start empty, so a mesh that never names a texture loads nothing and its id
    // stays 0.
    if (loadedFor_ != texture) {
        textureId_ = TextureCache::Of(GetWorld()).Load(texture);
        loadedFor_ = texture;
    }
    if (!ctx.Draws()) return;
    const Color tint = material ? Multiply(color, material->color) : color;
    std::vector<DrawContext::Vertex> verts;
    verts.reserve(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Color c = i < colors.size() ? colors[i] : Color::White();
        verts.push_back({vertices[i], i < uvs.size() ? uvs[i] : Vec2{}, Multiply(c, tint)});
    }
    std::vector<uint32_t> idx;
    idx.reserve(triangles.size());
    // A negative index becomes 0, because the cast alone would turn -1 into 4294967295.
    for (int t : triangles) idx.push_back(t >= 0 ? static_cast<uint32_t>(t) : 0);
    if (material) {
        // The blend is put back after the mesh, so the material's choice does not reach later
        // draws through this context.
        const DrawBlend before = ctx.blend;
        ctx.blend = material->Blend();
        ctx.AddMesh(0, verts, idx);
        ctx.blend = before;
        return;
    }
    const bool ok = textureId_ == 0 || TextureCache::Of(GetWorld()).Get(textureId_).ok();
    if (!ok)  // a missing texture shows as the magenta stand-in
        for (auto& v : verts) v.color = kPlaceholderColor;
    ctx.AddMesh(ok ? textureId_ : 0, verts, idx);
}

const TextLayout& TextRenderer::CurrentLayout() {
    TextSettings& s = settings_;
    // The first call always fills the settings and moves the stamp to 1, as 0 would tell TextBlock
    // to compare fields. A width going from 2 to 3 leaves the stamp alone; TextBlock compares the
    // width itself.
    if (settingsStamp_ == 0 || s.size != fontSize || s.style != fontStyle || s.alignment != alignment || s.wrap != (width > 0) ||
        s.lineSpacing != lineSpacing || s.richText != richText || fontStamp_ != font.Stamp()) {
        s.font = font;
        s.size = fontSize;
        s.style = fontStyle;
        s.alignment = alignment;
        s.wrap = width > 0;
        s.lineSpacing = lineSpacing;
        s.richText = richText;
        fontStamp_ = font.Stamp();
        ++settingsStamp_;
    }
    return block_.Layout(text, s, width * 100, settingsStamp_);
}

void TextRenderer::Collect(DrawContext& ctx) {
    if (text.empty()) return;
    const TextLayout& layout = CurrentLayout();
    const float scale = 0.01f;
    Vec2 box{(width > 0 ? width * 100 : layout.size.x) * scale, layout.size.y * scale};
    // An alignment value of 4 gives column 1 and row 1, so a box 2 wide and 1 high starts at -1,
    // 0.5, centred on the object.
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    Vec2 topLeft{-box.x * 0.5f * static_cast<float>(col), box.y * 0.5f * static_cast<float>(row)};
    TextBlock::Draw(ctx, layout, topLeft, scale, color, effects);
}

}  // namespace engine
