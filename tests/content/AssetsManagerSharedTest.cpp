#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SharedAssetsSupport.h"
#include "content/ROOT_AssetsManager.h"
#include "core/CONSTANTS.h"
#include "core/ILanguageFont.h"
#include "core/LanguageConfig.h"
#include "core/ROOT_ConfigManager.h"
#include "core/Switches.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/render/Sprite.h"

namespace content_test {
namespace {

using Language = Root::CONSTANTS::SupportedLanguages;
using Sprites = std::optional<std::vector<engine::Sprite>>;

// Stands for the language manager: the font its texts use now.
struct FontInUse : engine::Component, Root::ILanguageFont {
    // Differs from "TestFont", the name a font loaded from its bundle gives, so a test can tell
    // which of the two answers it got.
    std::string LanguageFont() const override { return "FontInUse"; }
};

// Shipped bundles of two languages' sprites, a font, the miniatures and the loading character;
// a font list naming that font for ja and ko, and a name from text that points outside.
class SharedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string png = SamplePng();
        // One sprite for en against two for zh-Hant lets the tests tell the results apart by size.
        // The bundle name is in lower case while the asset paths keep the capital H.
        ShipBundle(world_, "ab_language_en", {{"art/languages/en/logo_en.png", "image", png}});
        ShipBundle(world_, "ab_language_zh-hant", {{"art/languages/zh-Hant/logo_zh-Hant.png", "image", png},
                                                   {"art/languages/zh-Hant/play_zh-Hant.png", "image", png}});
        // The content is not a real font; the tests look only at the name handed over.
        ShipBundle(world_, "ab_font_testfont", {{"fonts/TestFont.ttf", "font", "font bytes"}});
        ShipBundle(world_, "ab_scene_miniatures", {{"art/miniatures/4_1.png", "image", png}, {"art/miniatures/4_2.png", "image", png}});
        manager_ = world_.MakeManager();
        engine::World& w = world_.host.World();
        engine::GameObject* configObject = w.CreateObject("Config");
        auto* config = configObject->AddComponent<Root::ROOT_ConfigManager>();
        languages_ = configObject->AddComponent<Root::LanguageConfig>();
        // en has no entry here, and the font test relies on that for the case that gives none.
        languages_->languageFonts = {{Language::ja, "TestFont"}, {Language::ko, "TestFont"}, {Language::th, "../outside"}};
        config->languageConfig.Reset(languages_);
        w.CreateObject("LanguageManager")->AddComponent<FontInUse>();
        assets_ = w.CreateObject("Assets")->AddComponent<Root::ROOT_AssetsManager>();
    }

    // The qualified name is needed, because a plain Uses inside the class would find this member
    // instead of the free function.
    int Uses(const std::string& bundle) const { return content_test::Uses(*manager_, bundle); }
    // Each routine hands its result over exactly once.
    Sprites LanguageSprites(const std::string& language) {
        // The callback holds these locals by reference, so it must have run before the helper
        // returns; the count checked right after Run confirms that.
        int calls = 0;
        Sprites result;
        world_.Run(assets_->GetLanguageSpritesCoroutine(language, [&](Sprites s) {
            ++calls;
            result = std::move(s);
        }));
        EXPECT_EQ(calls, 1) << language;
        return result;
    }
    std::optional<std::string> Font(Language language) {
        int calls = 0;
        std::optional<std::string> result;
        world_.Run(assets_->GetLanguageFontCoroutine(language, [&](std::optional<std::string> f) {
            ++calls;
            result = std::move(f);
        }));
        EXPECT_EQ(calls, 1) << static_cast<int>(language);
        return result;
    }

    // Declared first and so destroyed after the pointers below, which are filled in SetUp and own
    // nothing.
    BundleWorld world_{"shared_assets"};
    Root::ROOT_AssetBundlesManager* manager_ = nullptr;
    Root::ROOT_AssetsManager* assets_ = nullptr;
    Root::LanguageConfig* languages_ = nullptr;
};

TEST_F(SharedAssetsTest, SameLanguageTwiceRequestsAgainAndReleasesNothing) {
    Sprites first = LanguageSprites("en");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 1u);
    EXPECT_EQ(Uses("ab_language_en"), 1);
    // The release is meant for the language before the current one. There is none yet, so the
    // count stays at 1.
    assets_->UnloadLanguageAssetBundle();
    EXPECT_EQ(Uses("ab_language_en"), 1);

    // Asking again for the same language adds a use, 1 to 2, and the release that follows finds no
    // different previous language to let go.
    ASSERT_TRUE(LanguageSprites("en"));
    EXPECT_EQ(Uses("ab_language_en"), 2);
    assets_->UnloadLanguageAssetBundle();
    EXPECT_EQ(Uses("ab_language_en"), 2);
}

TEST_F(SharedAssetsTest, LanguageIsAskedInLowerCaseAndThePreviousOneGoesOnlyWhenReleased) {
    ASSERT_TRUE(LanguageSprites("en"));
    assets_->UnloadLanguageAssetBundle();
    const Sprites chinese = LanguageSprites("zh-Hant");
    ASSERT_TRUE(chinese);
    EXPECT_EQ(chinese->size(), 2u);
    EXPECT_EQ(Uses("ab_language_zh-hant"), 1);
    EXPECT_EQ(Uses("ab_language_en"), 1) << "the previous language stays until its release";
    assets_->UnloadLanguageAssetBundle();
    EXPECT_EQ(Uses("ab_language_en"), 0);
    assets_->UnloadLanguageAssetBundle();  // a second release has nothing left to let go
    EXPECT_EQ(Uses("ab_language_zh-hant"), 1);

    // A language without sprites hands over none, and the one before it goes on release.
    EXPECT_FALSE(LanguageSprites("pl"));
    // The request that found nothing still counts as a change of language: zh-hant has become the
    // previous one, and its count falls from 1 to 0.
    assets_->UnloadLanguageAssetBundle();
    EXPECT_EQ(Uses("ab_language_zh-hant"), 0);
}

TEST_F(SharedAssetsTest, FontAlreadyOpenHandsOverTheFontInUseAndNoFontEntryGivesNone) {
    // The first request opens the bundle and holds one use; the release after it has no earlier
    // font to drop.
    EXPECT_EQ(Font(Language::ja), std::optional<std::string>("TestFont"));
    EXPECT_EQ(Uses("ab_font_testfont"), 1);
    assets_->UnloadFontAssetBundle();

    // ko names the same font: nothing is asked of the bundle manager.
    EXPECT_EQ(Font(Language::ko), std::optional<std::string>("FontInUse"));
    EXPECT_EQ(Uses("ab_font_testfont"), 1);
    // ko added no use and left no previous font behind, so the count stays at 1. This differs from
    // a repeated language, which adds a use with each request.
    assets_->UnloadFontAssetBundle();
    EXPECT_EQ(Uses("ab_font_testfont"), 1);

    // en has no entry: none, no font bundle, and the previous one goes on release.
    EXPECT_EQ(Font(Language::en), std::nullopt);
    EXPECT_EQ(Uses("ab_font_testfont"), 1);
    assets_->UnloadFontAssetBundle();
    EXPECT_EQ(Uses("ab_font_testfont"), 0);
    // With its last use gone the font bundle has left the cache as well.
    EXPECT_EQ(manager_->CachedCount(), 0u);
}

TEST_F(SharedAssetsTest, BundleNamesFromTextThatHoldAPathAreRefused) {
    Root::Reach<Root::Switches>().DebugMode(true);  // errors reach the console in debug mode
    world_.reports.Clear();
    // To the caller a refusal looks like a missing bundle: the callback still comes once, with an
    // empty optional. The name of th comes from the font list, the other two straight from the
    // argument.
    EXPECT_EQ(Font(Language::th), std::nullopt);
    EXPECT_FALSE(LanguageSprites("../../save"));
    EXPECT_FALSE(LanguageSprites("en/../zh-hant"));
    Root::Reach<Root::Switches>().DebugMode(false);
    EXPECT_TRUE(world_.ConsoleHas("Refused the bundle name ab_font_../outside", engine::LogLevel::Error));
    EXPECT_TRUE(world_.ConsoleHas("Refused the bundle name ab_language_../../save", engine::LogLevel::Error));
    EXPECT_TRUE(world_.ConsoleHas("Refused the bundle name ab_language_en/../zh-hant", engine::LogLevel::Error));
    EXPECT_EQ(manager_->CachedCount(), 0u);
}

TEST_F(SharedAssetsTest, MiniaturesStayOpenUntilReleasedOnce) {
    Sprites miniatures;
    int calls = 0;
    world_.Run(assets_->LoadLevelMiniaturesCoroutine([&](Sprites s) {
        ++calls;
        miniatures = std::move(s);
    }));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(miniatures);
    EXPECT_EQ(miniatures->size(), 2u);
    EXPECT_EQ(Uses("ab_scene_miniatures"), 1);
    // Unlike the language and font releases, this one lets go of the bundle just loaded, so the
    // count falls to 0 without a second request.
    assets_->UnloadLevelMiniaturesAssetBundle();
    EXPECT_EQ(Uses("ab_scene_miniatures"), 0);
    assets_->UnloadLevelMiniaturesAssetBundle();  // the manager is told of a none bundle only
    EXPECT_EQ(manager_->CachedCount(), 0u);
}

TEST(SharedAssets, LoadingCharacterComesFromItsBundleWhichStaysOpen) {
    // The flags bundle and hasTemplate choose what is shipped, and calls is how often the callback
    // should come.
    struct Case {
        const char* what;
        bool bundle, hasTemplate;
        int calls;
    };
    // Without the bundle the callback does not come at all, so a caller cannot count on it to
    // learn of that. With a bundle that lacks the template it comes once, carrying an empty one.
    for (const Case c : {Case{"no bundle", false, false, 0}, Case{"no template", true, false, 1}, Case{"character", true, true, 1}}) {
        // A new world for each case keeps the bundles and use counts of one out of the next.
        BundleWorld world("loading_character");
        if (c.bundle)
            ShipBundle(world, "ab_loading", {{c.hasTemplate ? "templates/loadingCharacter.json" : "templates/somethingElse.json", "template",
                                              R"({"name": "loadingCharacter", "components": []})"}});
        Root::ROOT_AssetBundlesManager* manager = world.MakeManager();
        int calls = 0;
        Root::ActorTemplate character;
        world.Run(Root::ROOT_AssetsManager::GetLoadingCharacterPrefab([&](Root::ActorTemplate t) {
            ++calls;
            character = std::move(t);
        }));
        EXPECT_EQ(calls, c.calls) << c.what;
        // The template starts out empty, so the case without a bundle passes here on the initial
        // value.
        EXPECT_EQ(!character.Empty(), c.hasTemplate) << c.what;
        if (character) {
            EXPECT_EQ(character.Name(), "loadingCharacter");
        }
        EXPECT_EQ(Uses(*manager, "ab_loading"), c.bundle ? 1 : 0) << c.what << ": never released";
    }
}

}  // namespace
}  // namespace content_test
