#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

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

TEST(WindowRenderer, OffscreenSoftwareRendererNeedsNoDisplay) {
    const char* display = std::getenv("DISPLAY");
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    RenderGalleryAndCheck(WindowRenderer::Mode::Offscreen);
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

TEST(WindowRenderer, DrawsTheGalleryInAWindowUnderXvfb) {
    if (!testsupport::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    testsupport::Xvfb server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    testsupport::DisplayScope display(server.Display());
    ForeignLeaksIgnored ignore;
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

TEST(WindowRenderer, OpeningAWindowWithoutADisplayFails) {
    testsupport::DisplayScope display(":9999");  // no server there
    ForeignLeaksIgnored ignore;
    WindowRenderer renderer;
    EXPECT_FALSE(renderer.Open(320, 200, "none", WindowRenderer::Mode::Window));
    EXPECT_FALSE(renderer.IsOpen());
}

}  // namespace
