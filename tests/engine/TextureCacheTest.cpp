// A world knows a PNG by its header first. A headless one decodes it when its pixels are first
// asked for, a drawing one on its decoding thread meanwhile: either way what it then holds,
// and what it reports, is the picture decoded at once.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BundleTestSupport.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/BundleFileWriter.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Every texel different, so a row or channel out of place shows.
SDL_Surface* Pattern(int w, int h, uint32_t format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
            p[0] = static_cast<uint8_t>(x * 37), p[1] = static_cast<uint8_t>(y * 59), p[2] = static_cast<uint8_t>(x * y);
            p[3] = static_cast<uint8_t>(255 - x - y);
        }
    if (format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
    SDL_FreeSurface(s);
    return converted;
}

std::vector<uint8_t> Rows(const SDL_Surface* s) {
    std::vector<uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + 4 * s->w);
    }
    return out;
}

struct Loaded {
    int width = 0, height = 0;
    bool decodedAtLoad = false;
    std::vector<uint8_t> pixels;
};

// Loads `name` in a fresh world, headless or not, and reads its pixels as a draw would.
Loaded LoadIn(bool headless, const std::filesystem::path& data, const std::string& name,
              const std::filesystem::path& bundle = {}) {
    World world;
    world.SetHeadless(headless);
    Paths::Of(world).SetDataFolder(data);
    std::shared_ptr<AssetBundle> open;
    if (!bundle.empty()) open = AssetBundle::LoadFromFile(bundle);
    TextureCache& cache = TextureCache::Of(world);
    const int id = cache.Load(name);
    Loaded l;
    const TextureCache::Entry& e = cache.Get(id);
    EXPECT_TRUE(e.ok());
    l.width = e.width, l.height = e.height;
    l.decodedAtLoad = e.Decoded();
    if (SDL_Surface* s = cache.Surface(id)) {
        EXPECT_EQ(s->w, l.width);
        EXPECT_EQ(s->h, l.height);
        l.pixels = Rows(s);
    }
    EXPECT_TRUE(cache.Get(id).Decoded());
    EXPECT_EQ(cache.Get(id).width, l.width);
    return l;
}

TEST(TextureCache, APictureKnownByItsHeaderThenDrawnIsThePictureDecodedAtOnce) {
    testsupport::TempFolder data("texture-cache");
    auto save = [&](const std::string& name, SDL_Surface* s, bool png) {
        const std::string file = (data.Path() / name).string();
        EXPECT_EQ(png ? IMG_SavePNG(s, file.c_str()) : SDL_SaveBMP(s, file.c_str()), 0) << name;
        SDL_FreeSurface(s);
    };
    save("rgba.png", Pattern(13, 7, SDL_PIXELFORMAT_RGBA32), true);
    save("rgb.png", Pattern(5, 9, SDL_PIXELFORMAT_RGB24), true);
    save("one.png", Pattern(1, 1, SDL_PIXELFORMAT_RGBA32), true);
    save("plain.bmp", Pattern(6, 4, SDL_PIXELFORMAT_RGB24), false);
    testsupport::BundleFileWriter w;
    w.name = "ab_header_pictures";
    w.Add("art/bundled.png", "image", enginetest::PngBytes(11, 3, 0x20406080u));
    const auto bundle = data.Path() / "pictures.bundle";
    w.Write(bundle);

    struct Case {
        const char* name;
        bool fromBundle;
        bool deferred;  // only a PNG waits for its pixels, headless or not
        int width, height;
    };
    const Case cases[] = {
        {"rgba.png", false, true, 13, 7},
        {"rgb.png", false, true, 5, 9},
        {"one.png", false, true, 1, 1},
        {"plain.bmp", false, false, 6, 4},
        {"art/bundled.png", true, true, 11, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const Loaded drawn = LoadIn(false, data.Path(), c.name, c.fromBundle ? bundle : std::filesystem::path{});
        const Loaded headless = LoadIn(true, data.Path(), c.name, c.fromBundle ? bundle : std::filesystem::path{});
        EXPECT_EQ(drawn.decodedAtLoad, !c.deferred);
        EXPECT_EQ(headless.decodedAtLoad, !c.deferred);
        EXPECT_EQ(headless.width, c.width);
        EXPECT_EQ(headless.height, c.height);
        EXPECT_EQ(drawn.width, c.width);
        EXPECT_EQ(drawn.height, c.height);
        ASSERT_EQ(drawn.pixels.size(), static_cast<size_t>(4 * c.width * c.height));
        EXPECT_TRUE(drawn.pixels == headless.pixels);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}

TEST(TextureCache, AMissingOrBrokenPictureIsReportedOnceAsWhenDecodedAtOnce) {
    testsupport::TempFolder data("texture-cache-missing");
    enginetest::WriteFile(data.Path() / "art/empty.png", "");
    enginetest::WriteFile(data.Path() / "art/notapng.png", "just some words, not a picture at all....");
    const std::string good = enginetest::PngBytes(4, 4);
    enginetest::WriteFile(data.Path() / "art/cut.png", good.substr(0, 40));  // the header, then nothing
    struct Case {
        const char* name;
        const char* report;
    };
    const Case cases[] = {
        {"art/nowhere.png", "Image 'art/nowhere.png' could not be loaded: "},
        {"art/empty.png", "Image 'art/empty.png' could not be loaded: "},
        {"art/notapng.png", "Image 'art/notapng.png' could not be loaded: "},
        {"art/cut.png", "Image 'art/cut.png' could not be loaded: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What each world said, and whether the picture read as there, after a load, a second
        // load and a draw.
        auto run = [&](bool headless) {
            LogCapture log;
            World world;
            world.SetHeadless(headless);
            Paths::Of(world).SetDataFolder(data.Path());
            TextureCache& cache = TextureCache::Of(world);
            const int id = cache.Load(c.name);
            EXPECT_EQ(cache.Load(c.name), id);
            EXPECT_EQ(cache.Surface(id), nullptr);
            EXPECT_FALSE(cache.Get(id).ok());
            EXPECT_EQ(cache.Get(id).width, 0);
            EXPECT_EQ(cache.Surface(id), nullptr);
            std::vector<std::string> said;
            for (const auto& e : log.Entries())
                if (e.level == LogLevel::Error) said.push_back(e.message);
            return said;
        };
        const std::vector<std::string> drawn = run(false), headless = run(true);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].rfind(c.report, 0), 0u) << drawn[0];
        EXPECT_EQ(headless, drawn);
    }
}

// Known by a sound header, broken further on: found out only when drawn, and from then on it
// is the missing-art stand-in like any picture that cannot be read.
TEST(TextureCache, APictureThatFailsWhenFirstDrawnTurnsToTheStandInAndIsReportedOnce) {
    testsupport::TempFolder data("texture-cache-late");
    std::string bytes = enginetest::PngBytes(8, 6);
    for (size_t i = 41; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xa5);
    enginetest::WriteFile(data.Path() / "art/garbled.png", bytes);
    LogCapture log;
    World world;
    world.SetHeadless(true);
    Paths::Of(world).SetDataFolder(data.Path());
    TextureCache& cache = TextureCache::Of(world);
    SpriteResolution resolution;
    const Sprite sprite("art/garbled.png");
    const ResolvedSprite before = resolution.For(sprite);
    EXPECT_FALSE(before.placeholder);
    EXPECT_EQ(before.size, (Vec2{8, 6}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    const uint64_t frees = cache.Frees();
    EXPECT_EQ(cache.Surface(before.texture), nullptr);
    EXPECT_EQ(cache.Surface(before.texture), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Image 'art/garbled.png' could not be loaded: ", LogLevel::Error));
    EXPECT_FALSE(cache.Get(before.texture).ok());
    EXPECT_GT(cache.Frees(), frees);
    const ResolvedSprite after = resolution.For(sprite);
    EXPECT_TRUE(after.placeholder);
    EXPECT_EQ(after.size, (Vec2{100, 100}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Pictures of a drawing world are decoded on its thread while the frame asks for some of
// them first: whichever decodes a picture, it is the picture decoded at once, and pictures
// given up meanwhile (their bundle unloaded) or left when the world ends leave nothing behind.
TEST(TextureCache, PicturesDecodedMeanwhileAreThoseDecodedAtOnceWhoeverDecodesThem) {
    testsupport::TempFolder data("texture-cache-meanwhile");
    constexpr int kPictures = 60;
    testsupport::BundleFileWriter w;
    w.name = "ab_meanwhile";
    for (int i = 0; i < kPictures; ++i) {
        const std::string bytes = enginetest::PngBytes(40 + i, 30 + i % 7, 0x10203000u + static_cast<uint32_t>(i));
        enginetest::WriteFile(data.Path() / ("art/p" + std::to_string(i) + ".png"), bytes);
        w.Add("art/b" + std::to_string(i) + ".png", "image", bytes);
    }
    const auto bundlePath = data.Path() / "meanwhile.bundle";
    w.Write(bundlePath);
    auto expected = [&](int i) {
        SDL_Surface* s = IMG_Load((data.Path() / ("art/p" + std::to_string(i) + ".png")).string().c_str());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        std::vector<uint8_t> rows = Rows(rgba);
        SDL_FreeSurface(s);
        SDL_FreeSurface(rgba);
        return rows;
    };
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        LogCapture log;
        World world;
        world.SetHeadless(false);
        Paths::Of(world).SetDataFolder(data.Path());
        std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(bundlePath);
        ASSERT_TRUE(bundle);
        TextureCache& cache = TextureCache::Of(world);
        std::vector<int> files, bundled;
        for (int i = 0; i < kPictures; ++i) {
            files.push_back(cache.Load("art/p" + std::to_string(i) + ".png"));
            bundled.push_back(cache.Load("art/b" + std::to_string(i) + ".png"));
        }
        // The last asked for first, before the thread reaches them; later rounds let it run
        // ahead a while.
        if (round > 0) SDL_Delay(static_cast<Uint32>(round * 5));
        for (int i = kPictures; i-- > 0;) {
            if (round == 3 && i % 2 == 0) continue;  // left undrawn for the world's end
            SDL_Surface* s = cache.Surface(files[static_cast<size_t>(i)]);
            ASSERT_NE(s, nullptr) << i;
            EXPECT_TRUE(Rows(s) == expected(i)) << i;
        }
        for (int i = 0; i < kPictures; i += 3) {
            SDL_Surface* s = cache.Surface(bundled[static_cast<size_t>(i)]);
            ASSERT_NE(s, nullptr) << i;
            EXPECT_TRUE(Rows(s) == expected(i)) << i;
        }
        // The rest of the bundle's pictures go with it, decoded or not.
        bundle->Unload(true);
        for (int i = 1; i < kPictures; i += 3) {
            EXPECT_FALSE(cache.Get(bundled[static_cast<size_t>(i)]).ok()) << i;
            EXPECT_EQ(cache.Surface(bundled[static_cast<size_t>(i)]), nullptr) << i;
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}

}  // namespace
