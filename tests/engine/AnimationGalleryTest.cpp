/*
 * Renders the animation gallery scene offscreen at two moments and compares the screenshots region
 * by region. The scene is stepped at a fixed 60 frames a second and each picture is saved as a
 * PNG, then loaded back as a Picture. Regions given in world units are turned into pixel
 * rectangles, and the share of changed pixels shows whether something moved there. One empty
 * corner must stay identical.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/core/Log.h"
#include "engine/app/WindowRenderer.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"

using namespace engine;

namespace {

// Owns its surface and frees it at the end. The surface stays null when the file cannot be loaded,
// so it has to be checked before At is used.
struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
            // Converting to four bytes a pixel lets At read a pixel as one 32-bit value, whatever
            // format the file had.
            surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    uint32_t At(int x, int y) const {  // y from the top
        // The pitch is the length of a row in bytes and may include padding, so a quarter of it,
        // not the width, is the step from row to row.
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
};

// Share of pixels that differ inside a rectangle (pixels from the top-left).
double Changed(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
    int diff = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) diff += a.At(x, y) != b.At(x, y);
    return static_cast<double>(diff) / (w * h);
}

TEST(AnimationGalleryTest, FramesDifferWhereThingsMove) {
    World world;
    engine::SceneFiles::Of(world).SetSceneFolder(GAME_TEST_DATA_DIR "/scenes");
    LogCapture capture;
    ASSERT_TRUE(engine::SceneFiles::Of(world).LoadScene("animation_gallery", LoadSceneMode::Single));
    WindowRenderer window;
    ASSERT_TRUE(window.Open(1024, 512, "gallery", WindowRenderer::Mode::Offscreen));
    const auto dir = std::filesystem::temp_directory_path() / "animation_gallery_test";
    std::filesystem::create_directories(dir);
    auto shoot = [&](int frames, const char* name) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
        window.Render(world);
        EXPECT_TRUE(window.SaveScreenshot((dir / name).string()));
        return dir / name;
    };
    Picture first(shoot(10, "a.png"));
    // The frames add up: the second picture is taken at frame 45, 35 frames or about 0.58 seconds
    // after the first.
    Picture second(shoot(35, "b.png"));
    ASSERT_TRUE(first.surface && second.surface);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);

    // The camera shows 20 x 10 units on 1024 x 512 pixels: 51.2 pixels a unit, origin at the centre.
    auto px = [](float wx, float wy, float w, float h) {
        // World y points up and pixel y down, so the top edge is subtracted. For centre (-8, 3)
        // and size 2 x 2 the corner is 512 - 9 * 51.2 = 51 and 256 - 4 * 51.2 = 51, with sides of
        // 102 pixels.
        return std::array<int, 4>{static_cast<int>(512 + (wx - w / 2) * 51.2f), static_cast<int>(256 - (wy + h / 2) * 51.2f),
                                  static_cast<int>(w * 51.2f), static_cast<int>(h * 51.2f)};
    };
    auto changed = [&](std::array<int, 4> r) { return Changed(first, second, r[0], r[1], r[2], r[3]); };
    EXPECT_GT(changed(px(-8, 3, 2, 2)), 0.05) << "state machine";
    EXPECT_GT(changed(px(-6, 0.6f, 1, 2)), 0.05) << "tween moveBy";
    EXPECT_GT(changed(px(-0.6f, 0, 1, 1)), 0.05) << "tween rotateBy";
    EXPECT_GT(changed(px(0.5f, -3.2f, 2, 2)), 0.01) << "skeleton";
    EXPECT_EQ(changed(px(8.5f, -4, 2, 1.5f)), 0.0) << "empty corner";
    std::filesystem::remove_all(dir);
}

}  // namespace
