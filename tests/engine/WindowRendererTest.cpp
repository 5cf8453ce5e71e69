#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/io/Paths.h"
#include "engine/render/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/app/WindowRenderer.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "support/Xvfb.h"

using namespace engine;

namespace {

using testsupport::ForeignLeaksIgnored;

struct Pixel {
    int r, g, b;
};

class Shot {
public:
    explicit Shot(const std::string& file) : s_(IMG_Load(file.c_str())) {
        if (s_) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s_);
            s_ = c;
        }
    }
    ~Shot() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    // x, y from the top-left corner, as in the file.
    Pixel At(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    int DarkPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Pixel p = At(x, y);
                n += (p.r + p.g + p.b) < 200;
            }
        return n;
    }

private:
    SDL_Surface* s_;
};

void ExpectNear(Pixel p, Pixel want, const char* what, int tolerance = 3) {
    EXPECT_NEAR(p.r, want.r, tolerance) << what;
    EXPECT_NEAR(p.g, want.g, tolerance) << what;
    EXPECT_NEAR(p.b, want.b, tolerance) << what;
}

// Renders the gallery through a window renderer and checks known points of the picture.
void RenderGalleryAndCheck(WindowRenderer::Mode mode) {
    World world;
    Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
    engine::SceneFiles::Of(world).SetSceneFolder(std::string(GAME_TEST_DATA_DIR) + "/scenes");
    engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    WindowRenderer renderer;
    ASSERT_TRUE(renderer.Open(1280, 640, "gallery", mode));
    ASSERT_NE(engine::SceneFiles::Of(world).LoadScene("ui_gallery", LoadSceneMode::Single), nullptr);
    for (int i = 0; i < 3; ++i) {
        world.Step(1.0f / 60.0f);
        renderer.Present(world);
    }
    EXPECT_FALSE(renderer.CloseRequested());
    const std::string file = (std::filesystem::temp_directory_path() / ("gallery_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    Shot shot(file);
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.w(), 1280);
    ASSERT_EQ(shot.h(), 640);
    // The camera's background where nothing stands.
    ExpectNear(shot.At(20, 20), {0x2A, 0x34, 0x42}, "background");
    // The Play button (centre 190, 140 from the top) is tinted green; its label is dark text.
    ExpectNear(shot.At(100, 140), {0x33, 0xB3, 0x4D}, "button face");
    EXPECT_GT(shot.DarkPixels(160, 125, 220, 155), 40) << "label text";
    EXPECT_EQ(shot.DarkPixels(80, 125, 120, 155), 0) << "no text beside the label";
    // The slider's fill is blue, left of its handle at 60%.
    ExpectNear(shot.At(100, 450), {0x3C, 0x8C, 0xDC}, "slider fill");
    std::filesystem::remove(file);
}

class WindowRendererOnXvfb : public testsupport::WindowTestOnXvfb {};

TEST(WindowRenderer, OffscreenSoftwareRendererNeedsNoDisplay) {
    const char* display = std::getenv("DISPLAY");
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    RenderGalleryAndCheck(WindowRenderer::Mode::Offscreen);
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

TEST_F(WindowRendererOnXvfb, DrawsTheGalleryInAWindowUnderXvfb) {
    RenderGalleryAndCheck(WindowRenderer::Mode::Window);
}

// A small picture stretched over the whole screen off-screen (SDL's software rasteriser), its
// texture coordinates 0 to 1: every column and row of it shows, the last ones at the screen's
// right and bottom edges. (The rasteriser's own stretch showed three of four columns and read
// past the picture's pixels: a crash at 1920x1080.)
TEST(WindowRenderer, AStretchedPictureShowsAllOfItselfOffscreen) {
    engine::World world;
    TextureCache& cache = TextureCache::Of(world);
    const int id = cache.Create("stretch-test", 4, 4);
    ASSERT_GT(id, 0);
    uint8_t* px = cache.Pixels(id);
    // Column 0 blue, columns 1-2 grey, column 3 red; the bottom row green.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = px + (y * 4 + x) * 4;
            const Pixel c = y == 3 ? Pixel{0, 255, 0} : x == 0 ? Pixel{0, 0, 255} : x == 3 ? Pixel{255, 0, 0} : Pixel{128, 128, 128};
            p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g), p[2] = static_cast<uint8_t>(c.b), p[3] = 255;
        }
    cache.Touch(id);

    WindowRenderer renderer;
    ASSERT_TRUE(renderer.Open(1920, 1080, "stretch", WindowRenderer::Mode::Offscreen));
    DrawList list;
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.texture = id;
    item.vertexCount = 4;
    item.clip = Rect{0, 0, 1920, 1080};
    // Bottom-left, top-left, top-right, bottom-right; screen y up, texture v down.
    const Vec2 corners[4] = {{0, 0}, {0, 1080}, {1920, 1080}, {1920, 0}};
    const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) list.vertices.push_back(DrawVertex{corners[i], corners[i], uvs[i], Color{1, 1, 1, 1}});
    list.items.push_back(item);
    renderer.Draw(list);
    const std::string file = (std::filesystem::temp_directory_path() / ("stretch_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    cache.Release(id);
    Shot shot(file);
    ASSERT_TRUE(shot.ok());
    // Each texel covers 480 x 270 pixels; the stretch may filter, so its centres are read, and
    // the edges only for the colour that leads there.
    for (int y : {135, 405, 675}) {
        ExpectNear(shot.At(240, y), {0, 0, 255}, "left column", 8);
        ExpectNear(shot.At(960, y), {128, 128, 128}, "middle", 8);
        ExpectNear(shot.At(1680, y), {255, 0, 0}, "right column", 8);
        EXPECT_GT(shot.At(1919, y).r, 200) << "the right edge is the last column's";
    }
    for (int x : {240, 960, 1680}) ExpectNear(shot.At(x, 945), {0, 255, 0}, "bottom row", 8);
    EXPECT_GT(shot.At(960, 1079).g, 200) << "the bottom edge is the last row's";
    std::filesystem::remove(file);
}

// Text textures are found again by the characters a kept layout shares: a text changed and
// changed back draws as it did, and an outline under a text never stands in for the text.
TEST(WindowRenderer, TextsDrawTheirOwnCharactersAndOutlinesFrameAfterFrame) {
    World world;
    Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
    GameObject* camera = world.CreateObject("Camera");
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* cam = camera->AddComponent<Camera>();
    cam->orthographicSize = 0.8f;  // 100 pixels a unit on 160 rows
    cam->backgroundColor = Color::White();
    auto* label = world.CreateObject("Label")->AddComponent<TextRenderer>();
    label->color = Color::Black();
    WindowRenderer renderer;
    ASSERT_TRUE(renderer.Open(320, 160, "texts", WindowRenderer::Mode::Offscreen));
    const std::string file = (std::filesystem::temp_directory_path() / ("texts_" + std::to_string(getpid()) + ".png")).string();
    auto darkAfter = [&](void (*change)(TextRenderer&)) {
        change(*label);
        for (int i = 0; i < 2; ++i) {
            world.Step(1.0f / 60.0f);
            renderer.Present(world);
        }
        EXPECT_TRUE(renderer.SaveScreenshot(file));
        Shot shot(file);
        return shot.ok() ? shot.DarkPixels(0, 0, 320, 160) : -1;
    };
    const int narrow = darkAfter([](TextRenderer& t) { t.text = "I"; });
    const int wide = darkAfter([](TextRenderer& t) { t.text = "WWWW"; });
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow);
    EXPECT_EQ(darkAfter([](TextRenderer& t) { t.text = "I"; }), narrow);
    EXPECT_EQ(darkAfter([](TextRenderer& t) { t.text = "WWWW"; }), wide);
    // A white outline under the dark text: the text itself is drawn unchanged on top.
    EXPECT_EQ(darkAfter([](TextRenderer& t) {
                  t.effects.outlineWidth = 3;
                  t.effects.outlineColor = Color::White();
              }),
              wide);
    EXPECT_GT(darkAfter([](TextRenderer& t) { t.effects.outlineColor = Color::Black(); }), wide);
    std::filesystem::remove(file);
}

// Pixels of two screenshots that differ (-1 when one cannot be read or their sizes differ).
int DifferentPixels(const std::string& a, const std::string& b) {
    SDL_Surface* sa = IMG_Load(a.c_str());
    SDL_Surface* sb = IMG_Load(b.c_str());
    SDL_Surface* ca = sa ? SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_Surface* cb = sb ? SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    int n = -1;
    if (ca && cb && ca->w == cb->w && ca->h == cb->h) {
        n = 0;
        for (int y = 0; y < ca->h; ++y)
            for (int x = 0; x < ca->w; ++x)
                n += std::memcmp(static_cast<Uint8*>(ca->pixels) + y * ca->pitch + 4 * x,
                                 static_cast<Uint8*>(cb->pixels) + y * cb->pitch + 4 * x, 4) != 0;
    }
    for (SDL_Surface* s : {sa, sb, ca, cb})
        if (s) SDL_FreeSurface(s);
    return n;
}

// A window keeps each frame and draws again only where the next one differs: every frame
// shows exactly what drawing it whole shows (a fresh renderer's first frame), through a move
// by less than a pixel, a tint, two pictures swapping places in the order, one added and
// taken away, and a change of everything.
TEST_F(WindowRendererOnXvfb, AKeptFrameShowsExactlyWhatDrawingItWholeShows) {
    engine::World world;
    TextureCache& cache = TextureCache::Of(world);
    // A picture with translucent texels, filtered as it is scaled.
    const int id = cache.Create("kept-test", 16, 16);
    ASSERT_GT(id, 0);
    uint8_t* px = cache.Pixels(id);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = px + (y * 16 + x) * 4;
            p[0] = static_cast<uint8_t>(x * 16), p[1] = static_cast<uint8_t>(y * 16), p[2] = 200, p[3] = static_cast<uint8_t>(80 + x * 10);
        }
    cache.Touch(id);

    struct Scene {
        Vec2 a{40, 30};
        Color tint = Color::White();
        Color background{0.1f, 0.2f, 0.3f, 1};
        bool cFirst = false, extra = false;
        bool guard = false;  // an invisible quad over everything, as a popup keeps to catch clicks
    };
    constexpr int kW = 320, kH = 200;
    auto build = [&](const Scene& s) {
        DrawList list;
        list.cameras.push_back(DrawCamera{Rect{0, 0, kW, kH}, s.background, true});
        auto quad = [&](DrawKind kind, int texture, Vec2 at, Vec2 size, Color color, Rect clip) {
            DrawItem item;
            item.kind = kind;
            item.texture = texture;
            item.firstVertex = static_cast<uint32_t>(list.vertices.size());
            item.vertexCount = 4;
            item.clip = clip;
            item.color = color;
            const Vec2 corners[4] = {at, {at.x, at.y + size.y}, at + size, {at.x + size.x, at.y}};
            const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
            for (int i = 0; i < 4; ++i) list.vertices.push_back(DrawVertex{corners[i], corners[i], uvs[i], color});
            list.items.push_back(item);
        };
        const Rect all{0, 0, kW, kH};
        quad(DrawKind::Sprite, id, {0, 0}, {kW, kH}, Color::White(), all);                  // a background seen through
        quad(DrawKind::Solid, 0, {10, 10}, {150, 100}, Color{0.9f, 0.8f, 0.7f, 1}, all);  // an opaque panel
        auto pictureA = [&] { quad(DrawKind::Sprite, id, s.a, {70.3f, 50.7f}, s.tint, all); };
        auto pictureC = [&] { quad(DrawKind::Sprite, id, {90, 60}, {60, 45}, Color::White(), Rect{0, 0, 140, 100}); };
        if (s.cFirst) pictureC(), pictureA();
        else pictureA(), pictureC();
        if (s.extra) quad(DrawKind::Solid, 0, {200, 150}, {30, 20}, Color{1, 0, 0, 0.5f}, all);
        quad(DrawKind::Solid, 0, {250, 20}, {40, 160}, Color{0, 0.5f, 0, 0.6f}, all);  // a translucent bar over the side
        if (s.guard) quad(DrawKind::Solid, 0, {0, 0}, {kW, kH}, Color{0, 0, 0, 0}, all);
        return list;
    };
    // Still frames first, while the kept frame is taken back band by band; then small changes,
    // a frame unlike the last, still frames again, and an invisible guard that comes and goes.
    std::vector<Scene> frames(18);
    frames[5].a = {40.4f, 30.6f};
    frames[6] = frames[5], frames[6].tint = Color{1, 0.5f, 0.5f, 0.8f};
    frames[7] = frames[6], frames[7].cFirst = true;
    frames[8] = frames[7], frames[8].extra = true;
    frames[9] = frames[7];
    for (size_t f = 10; f < frames.size(); ++f) frames[f] = frames[9], frames[f].background = Color{0.5f, 0.5f, 0.1f, 1};
    frames[16].guard = true;
    constexpr int kBands = WindowRenderer::kKeptBands;
    static_assert(kH % kBands == 0);

    WindowRenderer kept;
    ASSERT_TRUE(kept.Open(kW, kH, "kept", WindowRenderer::Mode::HiddenWindow));
    const std::string base = (std::filesystem::temp_directory_path() / ("kept_" + std::to_string(getpid()))).string();
    int bands = 0;  // the bands of the kept frame that should match the frame drawn
    // A frame unlike the last is drawn whole and keeps nothing. After it each frame takes back
    // one band more, drawing again at least the bands not taken; with all of them taken, a
    // frame like the last is only copied and a small change drawn where it is.
    auto check = [&](const WindowRenderer::FrameReport& r, bool unlikeLast, bool still, const std::string& which) {
        SCOPED_TRACE(which);
        if (unlikeLast) {
            EXPECT_FALSE(r.kept);
            EXPECT_EQ(r.redrawnArea, kW * kH);
            bands = 0;
        } else if (bands == kBands) {
            EXPECT_TRUE(r.kept);
            if (still) {
                EXPECT_EQ(r.redrawnArea, 0) << "an unchanged frame is only copied";
            } else {
                EXPECT_GT(r.redrawnArea, 0);
                EXPECT_LT(r.redrawnArea, kW * kH / 4);
            }
        } else {
            EXPECT_GE(r.redrawnArea, (kBands - bands) * kW * (kH / kBands));
            ++bands;
        }
        EXPECT_EQ(r.bandsKept, bands);
    };
    for (size_t f = 0; f < frames.size(); ++f) {
        const DrawList list = build(frames[f]);
        kept.Draw(list);
        const WindowRenderer::FrameReport report = kept.LastFrame();
        // A screenshot of a window draws its frame again: a frame like the last.
        ASSERT_TRUE(kept.SaveScreenshot(base + "_kept.png"));
        const WindowRenderer::FrameReport again = kept.LastFrame();
        WindowRenderer whole;
        ASSERT_TRUE(whole.Open(kW, kH, "whole", WindowRenderer::Mode::HiddenWindow));
        whole.Draw(list);
        EXPECT_FALSE(whole.LastFrame().kept) << "a first frame is drawn whole";
        ASSERT_TRUE(whole.SaveScreenshot(base + "_whole.png"));
        EXPECT_EQ(DifferentPixels(base + "_kept.png", base + "_whole.png"), 0) << "frame " << f;
        const bool still = f > 0 && f != 5 && f != 6 && f != 7 && f != 8 && f != 9;
        check(report, f == 0 || f == 10, still, "frame " + std::to_string(f));
        check(again, false, true, "frame " + std::to_string(f) + " again");
    }
    EXPECT_EQ(bands, kBands) << "every band is taken back in the still frames at the end";
    std::filesystem::remove(base + "_kept.png");
    std::filesystem::remove(base + "_whole.png");
    cache.Release(id);
}

// A window on a CPU rasteriser draws every kind of item once as it opens (its pipelines are
// compiled then, not in a frame of play): its first frame still shows only what it was given,
// blended as asked, whether the frame clears the screen or an opaque layer covers it.
TEST_F(WindowRendererOnXvfb, AWindowsFirstFrameShowsOnlyWhatItWasGiven) {
    engine::World world;
    constexpr int kW = 96, kH = 64;
    struct Case {
        const char* what;
        bool covered;  // an opaque layer over the whole screen: the frame clears nothing
        Pixel want;    // everywhere, half red over what is under it
    };
    const Case cases[] = {
        {"cleared to the camera's colour", false, {153, 51, 76}},
        {"covered by an opaque layer", true, {128, 0, 127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.cameras.push_back(DrawCamera{Rect{0, 0, kW, kH}, Color{0.2f, 0.4f, 0.6f, 1}, true});
        auto cover = [&](Color color) {
            DrawItem item;
            item.kind = DrawKind::Solid;
            item.firstVertex = static_cast<uint32_t>(list.vertices.size());
            item.vertexCount = 4;
            item.clip = Rect{0, 0, kW, kH};
            item.color = color;
            const Vec2 corners[4] = {{0, 0}, {0, kH}, {kW, kH}, {kW, 0}};
            for (const Vec2& at : corners) list.vertices.push_back(DrawVertex{at, at, {0, 0}, color});
            list.items.push_back(item);
        };
        if (c.covered) cover(Color{0, 0, 1, 1});
        cover(Color{1, 0, 0, 0.5f});
        WindowRenderer renderer;
        ASSERT_TRUE(renderer.Open(kW, kH, "first", WindowRenderer::Mode::HiddenWindow));
        renderer.Draw(list);
        const std::string file = (std::filesystem::temp_directory_path() / ("first_" + std::to_string(getpid()) + ".png")).string();
        ASSERT_TRUE(renderer.SaveScreenshot(file));
        Shot shot(file);
        ASSERT_TRUE(shot.ok());
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kW - 1, 0}, std::pair{kW / 2, kH / 2}, std::pair{0, kH - 1}})
            ExpectNear(shot.At(x, y), c.want, ("pixel " + std::to_string(x) + "," + std::to_string(y)).c_str(), 2);
        std::filesystem::remove(file);
    }
}

TEST(WindowRenderer, OpeningAWindowWithoutADisplayFails) {
    testsupport::DisplayScope display(":9999");  // no server there
    ForeignLeaksIgnored ignore;
    WindowRenderer renderer;
    EXPECT_FALSE(renderer.Open(320, 200, "none", WindowRenderer::Mode::Window));
    EXPECT_FALSE(renderer.IsOpen());
}

}  // namespace
