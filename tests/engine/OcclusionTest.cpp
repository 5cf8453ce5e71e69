// What a window leaves undrawn: the items a later opaque rectangle hides wholly, and nothing
// that could show a pixel of its own.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Occlusion.h"
#include "engine/render/TextureCache.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A 16x16 picture, opaque but for its top-left texel when `hole` is set.
int Picture(World& world, const testsupport::TempFolder& data, const std::string& name, bool hole) {
    // RGBA32 fixes the byte order in memory as R, G, B, A, so byte 3 of the pixels is the alpha of
    // the top-left texel.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    if (hole) static_cast<uint8_t*>(s->pixels)[3] = 0;
    IMG_SavePNG(s, (data.Path() / name).string().c_str());
    SDL_FreeSurface(s);
    // The folder is set on `world`, while the cache is taken from World::Current(), so the helper
    // counts on `world` being the current one. The folder has to be set before Load, which gets
    // only the bare file name.
    Paths::Of(world).SetDataFolder(data.Path());
    return TextureCache::Of(engine::World::Current()).Load(name);
}

// A sprite drawn from `source` alone, its size equal to that part of the picture.
ResolvedSprite Sprite(int texture, Rect source) {
    ResolvedSprite r;
    r.texture = texture;
    r.source = source;
    r.size = {source.width, source.height};
    return r;
}

const Rect kScreen{0, 0, 400, 300};

// One frame and the flags expected for it. Both vectors hold one entry per drawn item, in drawing
// order, so their length also states how many items `draw` must add.
struct Case {
    const char* label;
    // Draws the frame's items in order, bottom first.
    std::function<void(DrawContext&, int opaque, int holed)> draw;
    // 1 where the item may be left out, 0 where it must be drawn.
    std::vector<char> hidden;
    // Drawn items a window may fill without blending: only a quad that paints every pixel it
    // touches at full alpha.
    std::vector<char> opaque;
};

TEST(Occlusion, HidesOnlyWhatALaterOpaqueRectangleCoversWhole) {
    testsupport::TempFolder data("occlusion");
    World world;
    const int opaque = Picture(world, data, "opaque.png", false), holed = Picture(world, data, "holed.png", true);
    ASSERT_TRUE(TextureCache::Of(engine::World::Current()).Get(opaque).ok());
    // In corners: `inside` spans 50 to 150 on both axes, `cover` 40 to 160, which leaves a margin
    // of 10 on every side.
    const Rect inside{50, 50, 100, 100}, cover{40, 40, 120, 120};
    const std::vector<Case> cases = {
        {"an opaque solid hides what lies under it, not what comes after",
         [&](DrawContext& c, int, int) {
             // The first solid is opaque, yet its opaque flag is 0: a hidden item is not drawn, so
             // it is not reported as fillable either. The third lies within the cover too, but
             // comes after it and stays.
             c.AddSolid(inside, {0, 1, 0, 1});
             c.AddSolid(cover, {1, 0, 0, 1});
             c.AddSolid(inside, {0, 0, 1, 0.5f});
         },
         {1, 0, 0}, {0, 1, 0}},
        {"a translucent solid hides nothing",
         [&](DrawContext& c, int, int) {
             c.AddSolid(inside, {0, 1, 0, 1});
             c.AddSolid(cover, {1, 0, 0, 0.99f});
         },
         {0, 0}, {1, 0}},
        {"an item reaching out of the cover is drawn",
         [&](DrawContext& c, int, int) {
             // Its right edge is 50 + 120 = 170, ten past the cover's 160.
             c.AddSolid({50, 50, 120, 100}, {0, 1, 0, 1});
             c.AddSolid(cover, {1, 0, 0, 1});
         },
         {0, 0}, {1, 1}},
        {"an item less than a pixel inside the cover's edge is drawn",
         [&](DrawContext& c, int, int) {
             // Hiding needs a full pixel of margin. On the left, 40.5 is half a pixel inside 40
             // and stays, 41.5 is hidden. On the right, 110 + 48.5 = 158.5 is hidden, while 110 +
             // 49.5 = 159.5 is too close to 160.
             c.AddSolid({40.5f, 60, 50, 50}, {0, 1, 0, 1});
             c.AddSolid({41.5f, 60, 50, 50}, {0, 1, 0, 1});
             c.AddSolid({110, 60, 48.5f, 50}, {0, 1, 0, 1});
             c.AddSolid({110, 60, 49.5f, 50}, {0, 1, 0, 1});
             c.AddSolid(cover, {1, 0, 0, 1});
         },
         {0, 1, 1, 0, 0}, {1, 0, 0, 1, 1}},
        {"covers side by side cover what lies under both, not beside them",
         [&](DrawContext& c, int, int) {
             c.AddSolid({0, 0, 400, 300}, {0, 1, 0, 1});
             // Spans y 40 to 240, across the seam at 150 where the two covers meet, so neither
             // hides it alone. Together they fill x 0 to 200, which holds its 10 to 190 but not
             // the full-width solid before it.
             c.AddSolid({10, 40, 180, 200}, {0, 1, 0, 1});
             c.AddSolid({0, 0, 200, 150}, {1, 0, 0, 1});
             c.AddSolid({0, 150, 200, 150}, {1, 0, 0, 1});
         },
         {0, 1, 0, 0}, {1, 0, 1, 1}},
        {"a clipped cover covers only inside its clip",
         [&](DrawContext& c, int, int) {
             c.AddSolid({50, 50, 20, 20}, {0, 1, 0, 1});
             c.AddSolid({120, 120, 20, 20}, {0, 1, 0, 1});
             // The clip applies to what is added from here on. It trims the cover to 40..100,
             // which still holds the solid at 50..70 but not the one at 120..140.
             c.clip = {0, 0, 100, 100};
             c.AddSolid(cover, {1, 0, 0, 1});
         },
         {1, 0, 0}, {0, 1, 1}},
        {"an item clipped to the covered part is hidden",
         [&](DrawContext& c, int, int) {
             c.clip = {60, 60, 30, 30};
             c.AddSolid({0, 0, 400, 300}, {0, 1, 0, 1});
             // Back to the full screen before the cover is added, or the cover would be trimmed to
             // the same 30x30 area as the item.
             c.clip = kScreen;
             c.AddSolid(cover, {1, 0, 0, 1});
         },
         {1, 0}, {0, 1}},
        {"a turned quad is no cover",
         [&](DrawContext& c, int, int) {
             c.AddSolid(inside, {0, 1, 0, 1});
             // The turned quad does reach over all of `inside`, so its area is not what
             // disqualifies it: a quad that is not aligned to the axes neither covers nor counts
             // as fillable.
             c.matrix = Transform::Matrix{0.9f, 0.1f, -0.1f, 0.9f, 100, 100};
             c.AddSolid({-80, -80, 160, 160}, {1, 0, 0, 1});
         },
         {0, 0}, {1, 0}},
        {"a text or a mesh is no cover",
         [&](DrawContext& c, int, int) {
             c.AddSolid(inside, {0, 1, 0, 1});
             const DrawContext::Vertex v[4] = {{{40, 40}, {}, Color::White()}, {{40, 160}, {}, Color::White()},
                                               {{160, 160}, {}, Color::White()}, {{160, 40}, {}, Color::White()}};
             // Two triangles sharing the diagonal from corner 0 to corner 2. They fill the same
             // square as `cover` in opaque white, and still the mesh hides nothing.
             const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
             c.AddMesh(0, v, idx);
             TextLayout text;
             text.runs.push_back({std::make_shared<const std::string>("cover"), FontKey{}, Color::White(), {0, 0}, {120, 120}});
             c.AddText(text, {40, 160}, 1, Color::White());
         },
         {0, 0, 0}, {1, 0, 0}},
        {"an opaque picture covers",
         [&](DrawContext& c, int o, int) {
             c.AddSolid(inside, {0, 1, 0, 1});
             c.AddSprite(Sprite(o, {0, 0, 16, 16}), cover, Color::White());
         },
         {1, 0}, {0, 1}},
        {"a picture whose texels hold a hole is no cover",
         [&](DrawContext& c, int, int h) {
             c.AddSolid(inside, {0, 1, 0, 1});
             c.AddSprite(Sprite(h, {0, 0, 16, 16}), cover, Color::White());
         },
         {0, 0}, {1, 0}},
        {"nor is a part of it next to the hole, which filtering reaches",
         [&](DrawContext& c, int, int h) {
             c.AddSolid(inside, {0, 1, 0, 1});
             // The source starts at texel 1,1 and leaves out the clear texel 0,0, but filtering at
             // its edge blends in the neighbouring texel.
             c.AddSprite(Sprite(h, {1, 1, 8, 8}), cover, Color::White());
         },
         {0, 0}, {1, 0}},
        {"a part of it away from the hole covers",
         [&](DrawContext& c, int, int h) {
             c.AddSolid(inside, {0, 1, 0, 1});
             // Starting at texel 4,4 keeps the hole out of the filter's reach.
             c.AddSprite(Sprite(h, {4, 4, 12, 12}), cover, Color::White());
         },
         {1, 0}, {0, 1}},
        {"a faded picture is no cover",
         [&](DrawContext& c, int o, int) {
             c.AddSolid(inside, {0, 1, 0, 1});
             // The texels are opaque; the tint's alpha of 0.9 alone makes the picture translucent.
             c.AddSprite(Sprite(o, {0, 0, 16, 16}), cover, {1, 1, 1, 0.9f});
         },
         {0, 0}, {1, 0}},
    };
    // One finder serves all the cases, so a result must not depend on the list it was given
    // before.
    Occlusion occlusion;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        DrawList list;
        DrawContext ctx(list);
        ctx.clip = ctx.view = kScreen;
        k.draw(ctx, opaque, holed);
        // Stops the case if an Add call gave more or fewer items than expected, since the flags
        // are matched by position.
        ASSERT_EQ(list.items.size(), k.hidden.size());
        // From here `opaque` is the output vector and no longer the texture id that was passed to
        // draw above.
        std::vector<char> hidden, cameras, opaque;
        occlusion.Find(list, hidden, cameras, &opaque);
        EXPECT_EQ(hidden, k.hidden);
        EXPECT_EQ(opaque, k.opaque);
    }
}

TEST(Occlusion, ACameraClearAndTheScreenUnderAFullCoverAreHidden) {
    for (const float edge : {0.0f, 2.0f}) {
        SCOPED_TRACE(edge);
        DrawList list;
        list.cameras.push_back({{0, 0, 400, 300}, Color::Black(), true});
        // This small camera lies well inside the solid in both rounds, so its clear is hidden each
        // time; only the full-screen one depends on `edge`.
        list.cameras.push_back({{100, 100, 50, 50}, Color::Black(), true});
        DrawContext ctx(list);
        ctx.clip = ctx.view = kScreen;
        // Over the screen by more than a pixel, or short of it at every edge.
        const Rect full = edge == 0 ? Rect{-2, -2, 404, 304} : Rect{edge, edge, 400 - 2 * edge, 300 - 2 * edge};
        // With edge 0 the solid spans -2 to 402 by -2 to 302 and passes every screen edge; with
        // edge 2 it spans 2 to 398 by 2 to 298 and leaves a border showing.
        ctx.AddSolid(full, {0.2f, 0.2f, 0.2f, 1});
        Occlusion occlusion;
        std::vector<char> hidden, cameras;
        occlusion.Find(list, hidden, cameras);
        const char whole = edge == 0 ? 1 : 0;
        // Answers from the last Find, so it has to be asked after it.
        EXPECT_EQ(occlusion.ScreenCovered(400, 300), whole == 1);
        EXPECT_EQ(cameras, (std::vector<char>{whole, 1}));
    }
}

}  // namespace
