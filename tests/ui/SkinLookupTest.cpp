/*
 * Checks how the registry skins_ answers a question about a skin type from up to three sources:
 * the location skin if one is set, then the game skin config_, then tables built from the
 * registry's own fields. For sprites and colours a record counts only if its change flag is on,
 * while an animation list counts as soon as it exists. Most tests create records directly with the
 * creating form of the getters instead of capturing templates. The last group needs no skins and
 * pins the enum numbers and name lookups that the skins depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Switches.h"
#include "engine/core/Log.h"
#include "support/SkinFixture.h"
#include "ui/ImageSkinTemplate.h"
#include "ui/LevelMenuButtonSkin.h"
#include "ui/SkinTypes.h"
#include "ui/UILocationConfig.h"
#include "engine/core/World.h"

namespace {

using namespace Root;
using engine::Color;

// The registry's lookups over a game skin, a location skin and the built-in tables.
class SkinLookupTest : public SkinFixture {
protected:
    // The order matters: the registry's fields are filled before BuildTables, which turns them
    // into the built-in answers. Here the silver star serves HudStarEasy and the payment sprites
    // serve the cash animation.
    void SetUp() override {
        SkinFixture::SetUp();
        skins_->hudStarSilverSprite = SpriteOf("builtin_hud_star.png");
        // A border that is not zero, so a test can see that GetImage leaves it out.
        skins_->hudStarSilverSprite.border = {1, 2, 3, 4};
        skins_->starSilverColor = Color{0.8f, 0.8f, 0.8f, 1};
        skins_->paymentSprites = {SpriteOf("cash_1.png"), SpriteOf("cash_2.png")};
        skins_->BuildTables();
        config_->Init();
        location_ = world_.CreateObject("LocationSkin")->AddComponent<UILocationConfig>();
    }

    // Kept out of SetUp so that tests start with the game skin alone and bring in the location
    // when they need it.
    void UseLocation() { skins_->SetLocationSkin(location_); }

    UILocationConfig* location_ = nullptr;
};

// Walks the order of precedence. In the last case the location has a record, but its flag is off,
// so the search goes on to the game record and returns game.png with fromSkin true.
TEST_F(SkinLookupTest, ImageSpriteComesFromTheFirstSkinThatChangesIt) {
    struct Case {
        const char* name;
        bool inLocation, locationChanges, inGame, gameChanges;
        std::string expected;
        bool fromSkin;
    };
    const Case cases[] = {
        {"built-in only", false, false, false, false, "builtin_hud_star.png", false},
        {"game record that keeps the sprite", false, false, true, false, "builtin_hud_star.png", false},
        {"game record that changes it", false, false, true, true, "game.png", true},
        {"location over game", true, true, true, true, "location.png", true},
        {"location record that keeps it", true, false, true, true, "game.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first case expects no record, and the later ones set flag and sprite anew. A
        // case without a record placed after one with a record would depend on Init emptying the
        // skins.
        config_->Init();
        location_->Init();
        UseLocation();
        if (c.inGame) {
            // The second argument asks for the record to be created if it is missing; without it
            // the getter may return null.
            auto r = config_->GetImageSkin(ImageSkinType::HudStarEasy, true);
            r->changeSprite = c.gameChanges;
            r->sprite = SpriteOf("game.png");
        }
        if (c.inLocation) {
            auto r = location_->GetImageSkin(ImageSkinType::HudStarEasy, true);
            r->changeSprite = c.locationChanges;
            r->sprite = SpriteOf("location.png");
        }
        // Starts as the opposite of the expected answer, so the check fails if GetImage does not
        // write the flag.
        bool fromSkin = !c.fromSkin;
        const engine::Sprite sprite = skins_->GetImage(ImageSkinType::HudStarEasy, fromSkin);
        EXPECT_EQ(sprite.texture, c.expected);
        EXPECT_EQ(fromSkin, c.fromSkin);
    }
}

TEST_F(SkinLookupTest, GetImageHandsOutAFreshSpriteWithoutTheBorder) {
    const engine::Sprite sprite = skins_->GetImage(ImageSkinType::HudStarEasy);
    EXPECT_EQ(sprite.texture, "builtin_hud_star.png");
    EXPECT_EQ(sprite.border, engine::Rect{});
    EXPECT_TRUE(skins_->GetImage(ImageSkinType::PopupStarGlow).Empty()) << "a type nothing knows";
}

// The flag turns false in one situation: a record exists and keeps the colour. With no record at
// all the built-in colour comes back with true, so the same colour can carry either flag, as the
// first two cases show.
TEST_F(SkinLookupTest, ColourFlagSaysWhetherTheCallerMayColourTheImage) {
    struct Case {
        const char* name;
        bool withLocation, inGame, gameChanges;
        Color expected;
        bool flag;
    };
    const Color builtIn{0.8f, 0.8f, 0.8f, 1}, gold{1, 0.8f, 0, 1};
    const Case cases[] = {
        {"nothing but the built-in table", false, false, false, builtIn, true},
        {"game record that keeps the colour", false, true, false, builtIn, false},
        {"game record that changes it", false, true, true, gold, true},
        {"location without a record, game keeps", true, true, false, builtIn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config_->Init();
        location_->Init();
        // A null location takes the skin away again, leaving the game skin and the built-in
        // tables.
        skins_->SetLocationSkin(c.withLocation ? location_ : nullptr);
        if (c.inGame) {
            auto r = config_->GetImageSkin(ImageSkinType::HudStarEasy, true);
            r->changeColor = c.gameChanges;
            r->color = gold;
        }
        bool flag = !c.flag;
        EXPECT_EQ(skins_->GetColor(ImageSkinType::HudStarEasy, flag), c.expected);
        EXPECT_EQ(flag, c.flag);
    }
    EXPECT_EQ(skins_->GetColor(ImageSkinType::PopupStarGlow), Color::White()) << "a type nothing knows";
}

// Animation lists have no change flag, so existing is enough to win: an empty list in the game
// skin hides the two built-in frames. The caller therefore has to tell a null pointer, meaning not
// found, from a list of size 0.
TEST_F(SkinLookupTest, AnEmptyAnimationListInASkinIsFoundAndWins) {
    const std::vector<engine::Sprite>* builtIn = skins_->GetAnimationFrames(AnimationSkinType::cash);
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(builtIn->size(), 2u);
    config_->GetAnimationSkin(AnimationSkinType::cash, true);
    const std::vector<engine::Sprite>* game = skins_->GetAnimationFrames(AnimationSkinType::cash);
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->empty());
    UseLocation();
    // Fetched afresh after each change: the answer now points to the location's list with its
    // single frame, no longer to the empty one in the game skin.
    location_->GetAnimationSkin(AnimationSkinType::cash, true)->push_back(SpriteOf("location_cash.png"));
    ASSERT_TRUE(skins_->GetAnimationFrames(AnimationSkinType::cash));
    EXPECT_EQ(skins_->GetAnimationFrames(AnimationSkinType::cash)->size(), 1u);
    EXPECT_FALSE(skins_->GetAnimationFrames(AnimationSkinType::summaryCoins));
}

// The second plain lookup guards against one that quietly inserts an empty record; afterwards the
// creating form and the plain one must return the same object.
TEST_F(SkinLookupTest, LookupsNeverCreateButTemplatesDo) {
    EXPECT_FALSE(config_->GetPanelSkin(PanelSkinType::NavigationBar));
    EXPECT_FALSE(config_->GetPanelSkin(PanelSkinType::NavigationBar)) << "asking without creating leaves nothing behind";
    std::shared_ptr<PanelSkin> made = config_->GetPanelSkin(PanelSkinType::NavigationBar, true);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->backgroundImageSettings.changeSprite) << "a new record changes nothing";
    EXPECT_EQ(config_->GetPanelSkin(PanelSkinType::NavigationBar), made);
}

TEST_F(SkinLookupTest, ALocationSkinCapturesItsOwnTemplatesAndLeavesTheGameSkinAlone) {
    // Placed under the location's object, which is what makes the template belong to the location
    // and not to the game skin.
    Image* image = AddImage(location_->gameObject(), "LocalStar", "local_star.png");
    auto* t = image->gameObject()->AddComponent<ImageSkinTemplate>();
    t->changeSprite = true;
    t->imageSkinTypes = std::vector<ImageSkinType>{ImageSkinType::HudStarEasy};
    config_->Init();  // the game skin passes the location's templates over
    EXPECT_FALSE(config_->GetImageSkin(ImageSkinType::HudStarEasy));
    // Init is not called on the location here: making it the current location skin is enough for
    // it to capture its templates.
    UseLocation();
    ASSERT_TRUE(location_->Filled());
    EXPECT_FALSE(image->gameObject()->ActiveSelf());
    EXPECT_EQ(skins_->GetImage(ImageSkinType::HudStarEasy).texture, "local_star.png");
    // Asked again after the location's capture, since that too must not write into the game skin.
    EXPECT_FALSE(config_->GetImageSkin(ImageSkinType::HudStarEasy));
}

// The prefix given to SetButtonState is joined with each part's name to find the type, so
// PopupStar leads to PopupStarFrame and PopupStarHighlight. Sprite and colour are then applied
// separately, each only if a skin changes it.
TEST_F(SkinLookupTest, ALevelButtonSkinTakesOnlyWhatTheSkinsChange) {
    auto frameRecord = config_->GetImageSkin(ImageSkinType::PopupStarFrame, true);
    frameRecord->changeSprite = true;
    frameRecord->sprite = SpriteOf("skinned_frame.png");
    frameRecord->color = Color{1, 0, 0, 1};  // not changed: the flag is off
    auto highlightRecord = config_->GetImageSkin(ImageSkinType::PopupStarHighlight, true);
    highlightRecord->changeColor = true;
    highlightRecord->color = Color{0, 0, 1, 1};
    engine::GameObject* object = world_.CreateObject("LevelButton", nullptr, true);
    auto* skin = object->AddComponent<LevelMenuButtonSkin>();
    // Authored in green while the record holds red with its flag off, so a colour applied
    // regardless of the flag would show.
    Image* frame = AddImage(object, "frame", "authored_frame.png", Color{0, 1, 0, 1});
    Image* highlight = AddImage(object, "highlight", "");
    Image* background = AddImage(object, "background", "authored_bg.png");
    skin->frame.Reset(frame);
    skin->highlight.Reset(highlight);
    skin->background.Reset(background);

    // Started before SetButtonState, which is where the missing background type is reported.
    engine::LogCapture log;
    skin->SetButtonState("PopupStar", "");
    EXPECT_EQ(frame->sprite.texture, "skinned_frame.png");
    EXPECT_EQ(frame->color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(frame->Enabled());
    EXPECT_EQ(highlight->color, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(highlight->Enabled()) << "no sprite: switched off";
    EXPECT_EQ(background->sprite.texture, "authored_bg.png") << "PopupStarBackground names no type";
    EXPECT_TRUE(log.Contains("PopupStarBackground", engine::LogLevel::Warning));
}

// Pins chosen values around places where the numbering jumps or repeats. An enumerator inserted in
// the middle without a number of its own would shift those after it and fail here. Equal values
// are intended: currencyScore and levelButtonTextLocked are both 19.
TEST(SkinTypesTest, NamesKeepTheirNumbers) {
    struct Case {
        int value, expected;
    };
    const Case cases[] = {
        {static_cast<int>(ButtonSkinType::mysteryButton), 37}, {static_cast<int>(ButtonSkinType::storyReelButton), 39},
        {static_cast<int>(ButtonSkinType::RoundMenuButtom), 55}, {static_cast<int>(ButtonSkinType::levelButtonRelax), 64},
        {static_cast<int>(ButtonSkinType::HintButton), 83}, {static_cast<int>(TextSkinType::currencyScore), 19},
        {static_cast<int>(TextSkinType::levelButtonTextLocked), 19}, {static_cast<int>(TextSkinType::levelButtonTextUnlocked), 20},
        {static_cast<int>(TextSkinType::CollectibleSignPriceCanPurchase), 46}, {static_cast<int>(TextSkinType::SummaryScoreGrinding), 84},
        {static_cast<int>(ImageSkinType::LevelComplete), 248}, {static_cast<int>(ImageSkinType::PopupMLCrown), 249},
        {static_cast<int>(ImageSkinType::PopupUbgradeFrame), 299}, {static_cast<int>(ImageSkinType::IconCalendar), 517},
        {static_cast<int>(ImageSkinType::CollectiblesCostBackgroundCannotPurchase), 1001},
        {static_cast<int>(ImageSkinType::EnviroWheelSegment8), 1507}, {static_cast<int>(ImageSkinType::PopupSummaryCoinIcon6), 1718},
        {static_cast<int>(ImageSkinType::F2PObjectiveDescriptionTip), 1816}, {static_cast<int>(PanelSkinType::SettingsPauseBackground), 603},
        {static_cast<int>(PanelSkinType::CollectiblesCostBackgroundCannotPurchase), 709},
        {static_cast<int>(PanelSkinType::F2pMapButtonBG), 1613}, {static_cast<int>(SliderSkinType::DailyTaskProgress), 13},
        {static_cast<int>(CheckboxSkinType::settings_sound), 5}, {static_cast<int>(AnimationSkinType::dot), 2},
        {static_cast<int>(AnimationSkinType::stockerCounterStates), 6},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected);
}

// Button names must match exactly, image names in any case. Because two text names share the value
// 19, both have to resolve even though they give one and the same type.
TEST(SkinTypesTest, NameLookupsMatchAsTheirCallersNeed) {
    EXPECT_EQ(GetTextSkinType("currencyScore"), GetTextSkinType("levelButtonTextLocked"));
    EXPECT_EQ(GetTextSkinType("currencyScore"), TextSkinType::currencyScore);
    EXPECT_EQ(GetButtonSkinType("levelButtonCurrent"), ButtonSkinType::levelButtonCurrent);
    EXPECT_EQ(GetButtonSkinType("levelbuttoncurrent"), ButtonSkinType::none) << "button names are exact";
    EXPECT_EQ(GetButtonSkinType("DebugLevel"), ButtonSkinType::DebugLevel);
    EXPECT_EQ(GetImageSkinType("hudstareasy"), ImageSkinType::HudStarEasy) << "image names ignore case";
    EXPECT_EQ(SkinTypeName(ImageSkinType::PopupMLCrown), "PopupMLCrown");
    // 250 lies in a gap just after PopupMLCrown (249), so there is no name to return.
    EXPECT_EQ(SkinTypeName(static_cast<ImageSkinType>(250)), "");
}

TEST(SkinTypesTest, AnUnknownImageNameIsReportedNotThrown) {
    engine::World world;  // whose debug switch is on
    Reach<Switches>().DebugMode(true);
    engine::LogCapture log;
    // Starts at a valid type, so None can only have come from the lookup.
    ImageSkinType type = ImageSkinType::HudStarEasy;
    EXPECT_NO_THROW(type = GetImageSkinType("levelButtonCurrentBackgroundSelected"));
    EXPECT_EQ(type, ImageSkinType::None);
    EXPECT_TRUE(log.Contains("levelButtonCurrentBackgroundSelected", engine::LogLevel::Warning));
}

}  // namespace
