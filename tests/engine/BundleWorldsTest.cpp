/*
 * Opens bundles of one shared name, "ab_pictures", in two worlds at once, ends the worlds in
 * either order and checks that neither sees or loses what the other holds. Loads that take no
 * world, such as AssetBundle::LoadFromFile and AudioClip::Load, act on the newest world alive, so
 * the point at which a World is built or reset decides where a load lands. Lookups through
 * Of(world) name their world and work on an older one too. The picture's width, 3 or 7, tells
 * which bundle served a texture. Fonts, clips and videos are compared by pointer or by family name
 * instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BundleTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"
#include "engine/video/VideoClip.h"
#include "support/BundleFileWriter.h"
#include "support/TempFolder.h"

namespace {

using engine::AssetBundle;
using engine::OpenBundles;
using engine::TextureCache;
using engine::World;

// A bundle of one picture, the same name and path in every world, its size told apart.
testsupport::BundleFileWriter Pictures(int width) {
    // Name and inner path stay fixed while the width varies, so a lookup that mixed up two worlds
    // would still succeed but report the wrong width.
    testsupport::BundleFileWriter w;
    w.name = "ab_pictures";
    w.Add("art/pic.png", "image", enginetest::PngBytes(width, 1));
    return w;
}

// Holds no World of its own, unlike BundleFixture, because the tests here build and end worlds at
// chosen moments.
class BundleWorlds : public ::testing::Test {
protected:
    testsupport::TempFolder dir{"bundle-worlds"};
    engine::LogCapture log;

    std::filesystem::path Write(int width) {
        // The width goes into the file name alone: Write(3) gives pictures_3.bundle and Write(7)
        // pictures_7.bundle, both holding a bundle named "ab_pictures".
        auto path = dir.Path() / ("pictures_" + std::to_string(width) + ".bundle");
        Pictures(width).Write(path);
        return path;
    }
    // Goes through the cache of the world passed in, which need not be the newest. It does not
    // check ok(), so call it where the picture is expected to load.
    static int Width(World& world) {
        TextureCache& cache = TextureCache::Of(world);
        return cache.Get(cache.Load("art/pic.png")).width;
    }
};

TEST_F(BundleWorlds, EachWorldKeepsItsOwnBundlesAndTexturesAndTheyEndWithIt) {
    struct Case {
        const char* label;
        // True resets the older world while the newer one is still alive.
        bool firstEndsFirst;
        bool secondOpens;  // the newer world opens a bundle of the same name too
    };
    const Case cases[] = {
        {"both open, the newer ends first", false, true},
        {"both open, the older ends first", true, true},
        {"only the older opens, the newer ends first", false, false},
        {"only the older opens, the older ends first", true, false},
    };
    const auto firstFile = Write(3), secondFile = Write(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Bundles open in the current world: the newest one alive.
        auto first = std::make_unique<World>();
        // Must run before the second world is built, or the bundle would open in that one.
        std::shared_ptr<AssetBundle> firstBundle = AssetBundle::LoadFromFile(firstFile);
        ASSERT_TRUE(firstBundle);
        auto second = std::make_unique<World>();
        // Stays null when the second world opens nothing, so the Find comparisons below then
        // expect null without a branch of their own.
        std::shared_ptr<AssetBundle> secondBundle;
        if (c.secondOpens) {
            // One name open in each world is no clash.
            secondBundle = AssetBundle::LoadFromFile(secondFile);
            ASSERT_TRUE(secondBundle);
        }

        EXPECT_EQ(OpenBundles::Of(*first).Find("ab_pictures"), firstBundle);
        EXPECT_EQ(OpenBundles::Of(*second).Find("ab_pictures"), secondBundle);
        EXPECT_EQ(OpenBundles::Of(*second).Any(), c.secondOpens);
        // The first world is no longer the newest here, so a width of 3 shows that the cache looks
        // in its own world's bundles.
        EXPECT_EQ(Width(*first), 3);
        if (c.secondOpens) {
            EXPECT_EQ(Width(*second), 7);
        } else {
            EXPECT_FALSE(TextureCache::Of(*second).Get(TextureCache::Of(*second).Load("art/pic.png")).ok()) << "no file, no bundle";
        }

        // The survivor keeps its bundle and pictures; the bundle of the world that ended is
        // closed with it and may still be held and unloaded.
        std::unique_ptr<World>& survivor = c.firstEndsFirst ? second : first;
        // References rather than copies, so these names add no further owner to either bundle.
        std::shared_ptr<AssetBundle>& survivorBundle = c.firstEndsFirst ? secondBundle : firstBundle;
        std::shared_ptr<AssetBundle>& endedBundle = c.firstEndsFirst ? firstBundle : secondBundle;
        (c.firstEndsFirst ? first : second).reset();
        // If only the older world opened a bundle and it ended first, survivorBundle is null: the
        // ended world's bundle must not turn up in the survivor.
        EXPECT_EQ(OpenBundles::Of(*survivor).Find("ab_pictures"), survivorBundle);
        if (survivorBundle) {
            EXPECT_EQ(Width(*survivor), c.firstEndsFirst ? 7 : 3);
        }
        // The test's pointer outlives the world, and a late Unload(true) must leave the survivor's
        // bundle of the same name registered, as the next check shows.
        if (endedBundle) endedBundle->Unload(true);
        EXPECT_EQ(OpenBundles::Of(*survivor).Find("ab_pictures"), survivorBundle);
        // One of the two is already empty, and resetting an empty unique_ptr does nothing.
        first.reset();
        second.reset();

        // A world made next opens nothing of the last ones and may open the same name again.
        World next;
        EXPECT_FALSE(OpenBundles::Of(next).Any());
        // The returned pointer is dropped at the end of this line, yet the next line still finds
        // the picture: the world keeps the bundle open, not the caller.
        EXPECT_TRUE(AssetBundle::LoadFromFile(firstFile));
        EXPECT_EQ(Width(next), 3);
    }
    // The capture spans all four cases. The two with secondOpens false log one error apiece, from
    // the failed load of art/pic.png.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "only the second world's missing picture, in the two cases it opens nothing";
}

TEST_F(BundleWorlds, ClosingABundleInOneWorldFreesNothingOfAnother) {
    World first;
    std::shared_ptr<AssetBundle> firstBundle = AssetBundle::LoadFromFile(Write(3));
    // Loaded before the second world exists. The number belongs to the first world's cache and is
    // passed back to that cache below.
    const int firstPicture = TextureCache::Of(first).Load("art/pic.png");
    {
        World second;
        std::shared_ptr<AssetBundle> secondBundle = AssetBundle::LoadFromFile(Write(7));
        const int secondPicture = TextureCache::Of(second).Load("art/pic.png");
        // Unloading with true also frees the texture already loaded from the bundle, so the number
        // held for it stops being ok.
        secondBundle->Unload(true);
        EXPECT_FALSE(TextureCache::Of(second).Get(secondPicture).ok());
    }
    // Both worlds used the path art/pic.png, so a cache shared by path would have lost this
    // picture or shown it 7 wide.
    EXPECT_TRUE(TextureCache::Of(first).Get(firstPicture).ok());
    EXPECT_EQ(TextureCache::Of(first).Get(firstPicture).width, 3);
    EXPECT_EQ(OpenBundles::Of(first).Find("ab_pictures"), firstBundle);
}

TEST_F(BundleWorlds, EachWorldHasItsOwnFontsClipsAndVideos) {
    const std::filesystem::path data = dir.Path() / "data";
    // 2205 frames at 22050 Hz last a tenth of a second: 4410 bytes of samples after a 44-byte
    // header.
    enginetest::WriteFile(data / "audio/beep.wav", enginetest::WavBytes(2205));
    auto first = std::make_unique<World>();
    engine::Paths::Of(*first).SetDataFolder(data);
    engine::FontLibrary::Of(*first).SetDefaultFamily("FirstFamily");
    const engine::AudioClipPtr firstClip = engine::AudioClip::Load("audio/beep.wav");
    const engine::VideoClipPtr firstVideo = engine::VideoClip::Load("video/none.mp4");
    // Both must be non-null, or the equality checks at the end could pass by comparing null with
    // null.
    ASSERT_TRUE(firstClip && firstVideo);
    {
        World second;
        engine::Paths::Of(second).SetDataFolder(data);
        EXPECT_EQ(engine::FontLibrary::Of(second).DefaultFamily(), "") << "the other world's language font is not this one's";
        const engine::AudioClipPtr secondClip = engine::AudioClip::Load("audio/beep.wav");
        // Both clips are held at this point, so differing pointers mean two objects and not one
        // address used twice.
        EXPECT_NE(secondClip, firstClip);
        EXPECT_EQ(engine::AudioClip::Load("audio/beep.wav"), secondClip) << "kept in its own world";
        EXPECT_NE(engine::VideoClip::Load("video/none.mp4"), firstVideo);
        EXPECT_FALSE(OpenBundles::Of(second).Any());
    }
    // The first world is current again and finds what it kept.
    EXPECT_EQ(engine::FontLibrary::Of(*first).DefaultFamily(), "FirstFamily");
    // Load names no world. It finds this clip because the second world ended with the block above.
    EXPECT_EQ(engine::AudioClip::Load("audio/beep.wav"), firstClip);
    EXPECT_EQ(engine::VideoClip::Load("video/none.mp4"), firstVideo);
    first.reset();
    World next;
    EXPECT_EQ(engine::FontLibrary::Of(next).DefaultFamily(), "");
}

}  // namespace
