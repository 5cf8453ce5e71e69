/*
 * Runs the streaming assets manager against a scratch folder that holds one real image and one
 * broken one. The first two tests ask for a sprite directly and check its geometry or the reported
 * error; the last goes through the routine that puts a sprite on an image component. Errors gather
 * in a shared recorder, which has to be cleared between cases that are judged separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ContentTestSupport.h"
#include "RoutineHost.h"
#include "content/ROOT_StreamingAssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/core/World.h"

namespace content_test {
namespace {

using Root::ROOT_StreamingAssetsManager;

// Member order matters: data is built from host's world, so host must be declared first. The
// constructor body then fills the folder before any test runs.
class StreamingAssets : public ::testing::Test {
protected:
    StreamingAssets() {
        std::filesystem::create_directories(data.Root() / "Achievements");
        // This overload throws when the source is missing or the target already exists, so a bad
        // setup fails here and not in a later check.
        std::filesystem::copy_file(std::filesystem::path(GAME_TEST_DATA_DIR) / "art/ui/button.png",
                                   data.Root() / "Achievements" / "icon.png");
        data.Write("Achievements/broken.png", "not an image");
        manager = host.World().CreateObject("Streaming")->AddComponent<ROOT_StreamingAssetsManager>();
    }
    RoutineHost host;
    ScratchData data{host.World(), "streaming_assets"};
    Reports reports;
    ROOT_StreamingAssetsManager* manager = nullptr;
};

TEST_F(StreamingAssets, AnImageFileGivesTheWholeImageWithItsPivotBottomLeft) {
    const auto sprite = manager->LoadSpriteFromFileBytes("Achievements", "icon.png", {4, 4});
    ASSERT_TRUE(sprite);
    const auto& texture = engine::TextureCache::Of(engine::World::Current()).Get(engine::TextureCache::Of(engine::World::Current()).Load(sprite->texture));
    ASSERT_TRUE(texture.ok());
    EXPECT_EQ(sprite->rect.x, 0);
    EXPECT_EQ(sprite->rect.y, 0);
    // Compared with the loaded texture's own size, so exchanging the button picture does not break
    // the test.
    EXPECT_EQ(sprite->rect.width, static_cast<float>(texture.width));
    EXPECT_EQ(sprite->rect.height, static_cast<float>(texture.height));
    EXPECT_EQ(sprite->pivot.x, 0);
    EXPECT_EQ(sprite->pivot.y, 0);
    EXPECT_TRUE(reports.Errors().empty());
}

TEST_F(StreamingAssets, AMissingFolderAFileAndABrokenImageGiveTheirOwnErrorsAndNoSprite) {
    struct Case {
        const char* folder;
        const char* file;
        const char* error;
    };
    // Each error is only the beginning of the message, since some go on with a path that depends
    // on the machine. A folder that climbs out with "../.." must give the same message as a
    // missing one.
    const Case cases[] = {
        {"Missing", "icon.png", "Can't read file icon.png from Streaming Assets. Directory doesn't exist: "},
        {"Achievements", "gone.png", "Streaming Assets Error: file path is invalid. File name - gone.png. Full path - "},
        {"Achievements", "broken.png", "Streaming Assets Error: NO FILE exception. File name: broken.png, Directory Path: Achievements"},
        {"../..", "icon.png", "Can't read file icon.png from Streaming Assets. Directory doesn't exist: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this, an error left by an earlier case could satisfy the next.
        reports.Clear();
        EXPECT_FALSE(manager->LoadSpriteFromFileBytes(c.folder, c.file, {4, 4}));
        const auto& errors = reports.Errors();
        // rfind with position 0 matches only at the start of the message.
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&c](const std::string& e) { return e.rfind(c.error, 0) == 0; }))
            << (errors.empty() ? std::string("no error") : errors.back());
    }
}

TEST_F(StreamingAssets, TheImageGetsASpriteOnlyWhenTheReadSucceeded) {
    engine::Image* image = host.World().CreateObject("Icon", nullptr, true)->AddComponent<engine::Image>();
    // A recognisable old value: a failed read must leave it in place.
    image->sprite.texture = "before.png";
    ASSERT_GE(host.RunToEnd(manager->SetSpriteOnImage("Achievements", "gone.png", {4, 4}, engine::Weak<engine::Image>(image))), 0);
    EXPECT_EQ(image->sprite.texture, "before.png");
    EXPECT_FALSE(reports.Errors().empty());

    ASSERT_GE(host.RunToEnd(manager->SetSpriteOnImage("Achievements", "icon.png", {4, 4}, engine::Weak<engine::Image>(image))), 0);
    EXPECT_EQ(image->sprite.texture, "Achievements/icon.png");
}

}  // namespace
}  // namespace content_test
