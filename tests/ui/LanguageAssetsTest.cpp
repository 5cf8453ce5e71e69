/*
 * Checks that assets shipped in bundles reach the objects that show them. One test switches the
 * language twice and follows the sprites, the label's font and the use count of the old font
 * bundle through the change. The other opens the loading menu and steps the world until its
 * character has a skeleton from the bundle. Both ship their bundles first, then make the bundle
 * manager and the components that load through it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "content/SharedAssetsSupport.h"
#include "content/ROOT_AssetsManager.h"
#include "core/CONSTANTS.h"
#include "core/LanguageConfig.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_EventManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "ui/LoadingMenu.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIManager.h"

namespace {

using content_test::BundleWorld;
using content_test::ShipBundle;
using content_test::Uses;
using Language = Root::CONSTANTS::SupportedLanguages;

// A minimal skeleton with two bones and two animations; the loading menu test looks the animations
// up by the names idle and wave.
constexpr const char* kSkeleton = R"({"bones": [{"name": "root"}, {"name": "body", "parent": "root", "length": 1, "width": 0.4}],
  "animations": {"idle": {"duration": 1, "bones": {"body": {"rotate": [[0, 0], [1, 5]]}}},
                 "wave": {"duration": 1, "bones": {"body": {"rotate": [[0, -10], [1, 10]]}}}}})";

TEST(LanguageAssets, LanguageManagerAppliesSpritesAndFontBeforeThePreviousBundlesGo) {
    BundleWorld world("language_assets");
    ShipBundle(world, "ab_language_en", {{"art/languages/en/logo_en.png", "image", content_test::SamplePng()}});
    ShipBundle(world, "ab_font_testfont", {{"fonts/TestFont.ttf", "font", "font bytes"}});
    Root::ROOT_AssetBundlesManager* manager = world.MakeManager();
    engine::World& w = world.host.World();
    engine::GameObject* configObject = w.CreateObject("Config");
    auto* config = configObject->AddComponent<Root::ROOT_ConfigManager>();
    auto* languages = configObject->AddComponent<Root::LanguageConfig>();
    // Only ja has a font of its own and only en ships a sprite bundle, so going from ja to en
    // drops a font and gains a sprite in one switch.
    languages->languageFonts = {{Language::ja, "TestFont"}};
    config->languageConfig.Reset(languages);
    w.CreateObject("Assets")->AddComponent<Root::ROOT_AssetsManager>();
    auto* language = w.CreateObject("LanguageManager")->AddComponent<Root::ROOT_LanguageManager>();
    auto* text = w.CreateObject("Label", nullptr, true)->AddComponent<engine::Text>();
    // Registered before the first switch, so the label is given the font of each language set
    // afterwards.
    language->AddFontHandler(text);

    world.Run(language->SetLanguageAssets(Language::ja));
    EXPECT_EQ(language->LanguageFont(), "TestFont");
    EXPECT_EQ(text->font, "TestFont");
    EXPECT_TRUE(language->LanguageSprites().empty()) << "ja has no sprite bundle";

    // At the moment the new sprites are announced the previous font bundle is still open.
    int usesWhenAnnounced = -1;
    // The count is taken inside the event, since after the switch it is already 0. The initial -1
    // would remain if the event were never raised, which neither 0 nor 1 could tell apart.
    world.hub->LanguageSpritesLoaded.Add([&] { usesWhenAnnounced = Uses(*manager, "ab_font_testfont"); });
    world.Run(language->SetLanguageAssets(Language::en));
    EXPECT_EQ(usesWhenAnnounced, 1);
    // The old font bundle is let go only once the switch is through. Released earlier, it would be
    // gone while labels could still be using its font.
    EXPECT_EQ(Uses(*manager, "ab_font_testfont"), 0);
    // A language without a font reports an empty name, while its labels get the library's default
    // font.
    EXPECT_EQ(language->LanguageFont(), "");
    EXPECT_EQ(text->font, engine::FontLibrary::kDefaultFont);
    ASSERT_EQ(language->LanguageSprites().size(), 1u);
    EXPECT_FALSE(language->GetSpriteByName("logo_en").Empty());
    // An unknown sprite name gives an empty sprite, not a failure.
    EXPECT_TRUE(language->GetSpriteByName("logo_pl").Empty());
}

TEST(LanguageAssets, LoadingMenuTakesTheCharactersSkeletonFromItsBundle) {
    BundleWorld world("loading_menu_character");
    ShipBundle(world, "ab_loading",
               {{"templates/loadingCharacter.json", "template",
                 R"({"name": "loadingCharacter", "components": [{"type": "SkeletonAnimation", "skeleton": "loadingCharacter", "showLabel": false}]})"},
                {"skeletons/loadingCharacter.skeleton.json", "data", kSkeleton}});
    world.MakeManager();
    engine::World& w = world.host.World();
    auto* ui = w.CreateObject("MainManager")->AddComponent<Root::ROOT_UIManager>();
    engine::GameObject* menuObject = w.CreateObject("LoadingMenu", nullptr, true);
    auto* menu = menuObject->AddComponent<Root::LoadingMenu>();
    auto* character = w.CreateObject("LoadingCharacter", menuObject, true)->AddComponent<engine::SkeletonAnimation>();
    menu->skeletonGraphic.Reset(character);
    // The menu starts hidden, so showing it is what sets its loading going.
    menuObject->SetActive(false);
    ui->loadingMenu.Reset(menu);

    ui->ShowLoadingMenu();
    // The bundle opens on a worker thread: give it time between frames.
    for (int i = 0; i < 5000 && !menu->Initialized(); ++i) {
        // The loop ends as soon as the menu is initialised. With 5000 passes of at least 1 ms each
        // it waits no less than five seconds before giving up, and the ASSERT after it reports the
        // timeout.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        w.Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(menu->Initialized());
    ASSERT_NE(character->Data(), nullptr);
    EXPECT_TRUE(character->HasAnimation("idle"));
    EXPECT_TRUE(character->HasAnimation("wave"));
    menu->ShowLoadingVisuals();
    // Showing the visuals must have started an animation on track 0, not merely loaded the
    // skeleton.
    ASSERT_TRUE(character->GetCurrent(0));
}

}  // namespace
