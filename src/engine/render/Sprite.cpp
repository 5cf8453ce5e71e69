/*
 * Turns a sprite's file name and rect into a texture id, source rect and size to draw, and reads
 * and writes sprites as JSON. SpriteResolution keeps the last result and goes back to
 * ResolveSprite when the name's stamp or the rect differs, or when the kept texture itself was
 * freed. A failed resolve is passed on as the placeholder flag.
 */
#include "engine/render/Sprite.h"

#include "engine/io/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/ReportOnce.h"
#include "engine/render/TextureCache.h"
#include "engine/core/World.h"

namespace engine {

ResolvedSprite ResolveSprite(const Sprite& sprite) {
    ResolvedSprite r;
    if (sprite.texture.empty()) return r;
    r.texture = TextureCache::Of(World::Current()).Load(sprite.texture);
    const auto& tex = TextureCache::Of(World::Current()).Get(r.texture);
    if (!tex.ok()) {
        r.placeholder = true;
        r.source = sprite.rect;
        // With no texture to measure, each side that is not positive becomes 100 pixels: a 64 by 0
        // rect gives 64 by 100.
        r.size = {sprite.rect.width > 0 ? sprite.rect.width : 100, sprite.rect.height > 0 ? sprite.rect.height : 100};
        return r;
    }
    Rect full{0, 0, static_cast<float>(tex.width), static_cast<float>(tex.height)};
    // Both sides must be positive for the rect to count; 32 by 0 takes the whole image and drops
    // the rect's x and y.
    r.source = (sprite.rect.width > 0 && sprite.rect.height > 0) ? sprite.rect : full;
    r.size = {r.source.width, r.source.height};
    const Rect& s = r.source;
    if (s.x < 0 || s.y < 0 || s.xMax() > full.width || s.yMax() > full.height) {
        std::string key = "sprite rect " + tex.path + " " + std::to_string(s.x) + "," + std::to_string(s.y) + "," +
                          std::to_string(s.width) + "," + std::to_string(s.height);
        ReportOnce::Warn(key, "Sprite rect of '" + sprite.texture.str() + "' lies outside its " + std::to_string(tex.width) + "x" +
                         std::to_string(tex.height) + " texture");
        r.placeholder = true;
    }
    return r;
}

// Placeholders are left out, since one whose file did not load would look freed and be resolved
// again after every free.
bool TextureFreed(const ResolvedSprite& resolved) {
    return resolved.texture != 0 && !resolved.placeholder && !TextureCache::Of(World::Current()).Get(resolved.texture).ok();
}

const ResolvedSprite& SpriteResolution::For(const Sprite& sprite) { return For(sprite, TextureCache::Of(World::Current())); }

const ResolvedSprite& SpriteResolution::For(const Sprite& sprite, const TextureCache& cache) {
    // Read before resolving: a free during the resolve then leaves the kept count behind, and the
    // next call checks again.
    const uint64_t frees = cache.Frees();
    if (const ResolvedSprite* kept = Kept(sprite, frees)) return *kept;
    // Something was freed since: only a resolution whose own texture went needs redoing.
    if (Kept(sprite, frees_) && !TextureFreed(resolved_)) {
        frees_ = frees;
        return resolved_;
    }
    resolved_ = ResolveSprite(sprite);
    textureStamp_ = sprite.texture.Stamp();
    rect_ = sprite.rect;
    frees_ = frees;
    known_ = true;
    return resolved_;
}

bool FieldCodec<Sprite>::Read(const nlohmann::json& j, Sprite& v, LoadContext& ctx) {
    // Starting from defaults keeps values of an earlier sprite out of fields the JSON does not
    // give.
    v = Sprite{};
    if (j.is_null()) return true;
    if (j.is_string()) {
        v.texture = j.get<std::string>();
        return true;
    }
    if (!j.is_object() || !j.contains("texture")) {
        ctx.Error("expects a sprite (a file name or {\"texture\": ...}), got " + JsonFile::Preview(j));
        return false;
    }
    bool ok = FieldCodec<StampedString>::Read(j["texture"], v.texture, ctx);
    // The read stands before "&& ok", so one bad field does not stop the later ones from being
    // read.
    if (j.contains("rect")) ok = FieldCodec<Rect>::Read(j["rect"], v.rect, ctx) && ok;
    if (j.contains("pivot")) ok = FieldCodec<Vec2>::Read(j["pivot"], v.pivot, ctx) && ok;
    if (j.contains("pixelsPerUnit")) ok = FieldCodec<float>::Read(j["pixelsPerUnit"], v.pixelsPerUnit, ctx) && ok;
    if (j.contains("border")) ok = FieldCodec<Rect>::Read(j["border"], v.border, ctx) && ok;
    if (v.pixelsPerUnit <= 0) {
        ctx.Error("pixelsPerUnit must be positive");
        v.pixelsPerUnit = 100;
        ok = false;
    }
    return ok;
}

nlohmann::json FieldCodec<Sprite>::Write(const Sprite& v, SaveContext& ctx) {
    if (v.texture.empty()) return nullptr;
    // A bare name is enough only while every other field has the default that Read gives it.
    if (v.rect == Rect{} && v.pivot == Vec2{0.5f, 0.5f} && v.pixelsPerUnit == 100 && v.border == Rect{}) return v.texture.str();
    return {{"texture", v.texture.str()},
            {"rect", FieldCodec<Rect>::Write(v.rect, ctx)},
            {"pivot", FieldCodec<Vec2>::Write(v.pivot, ctx)},
            {"pixelsPerUnit", v.pixelsPerUnit},
            {"border", FieldCodec<Rect>::Write(v.border, ctx)}};
}

}  // namespace engine
