#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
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

void ExpectNear(Pixel p, Pixel want, const char* what) {
    EXPECT_NEAR(p.r, want.r, 3) << what;
    EXPECT_NEAR(p.g, want.g, 3) << what;
    EXPECT_NEAR(p.b, want.b, 3) << what;
}

// Renders the gallery through a window renderer and checks known points of the picture.
void RenderGalleryAndCheck(WindowRenderer::Mode mode) {
    Paths::SetDataFolder(GAME_TEST_DATA_DIR);
    World world;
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

TEST(WindowRenderer, OpeningAWindowWithoutADisplayFails) {
    testsupport::DisplayScope display(":9999");  // no server there
    ForeignLeaksIgnored ignore;
    WindowRenderer renderer;
    EXPECT_FALSE(renderer.Open(320, 200, "none", WindowRenderer::Mode::Window));
    EXPECT_FALSE(renderer.IsOpen());
}

}  // namespace
