/*
 * Checks which theme the configuration picks for a location, level or screen, and how the theme
 * manager hands a theme's music to the audio player. Tests fill the configuration first and then
 * call Init, which builds the lookup and gives the configuration to the manager. The music tests
 * then step frames to let fades advance, and compare sources and lists by identity.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "content/ROOT_ThemeManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "core/ThemeConfig.h"

using audiotest::AudioFixture;
using Root::Theme;

namespace {

class ThemeManagerTest : public AudioFixture {
protected:
    // The base set-up comes first because it provides the world used below. Init is left to the
    // tests, as it must follow their items.
    void SetUp() override {
        AudioFixture::SetUp();
        InitAudio();
        themes_ = world_->CreateObject("Themes")->AddComponent<Root::ROOT_ThemeManager>();
        configObject_ = world_->CreateObject("ThemeConfig");
        config_ = configObject_->AddComponent<Root::ThemeConfig>();
    }
    // The theme's object becomes a child of the configuration's object. The clips are moved into
    // the list that musicList already points to, so the pointer stays the same and can be compared
    // later.
    Theme* MakeTheme(const std::string& name, std::vector<engine::AudioClipPtr> clips = {}) {
        auto* object = world_->CreateObject(name, configObject_);
        auto* theme = object->AddComponent<Theme>();
        *theme->musicList = std::move(clips);
        return theme;
    }
    // Ids may repeat; items pushed after Init need another Init to count.
    void Item(const std::string& id, Theme* theme) { config_->gameplayThemes.push_back({id, theme}); }

    Root::ROOT_ThemeManager* themes_ = nullptr;
    engine::GameObject* configObject_ = nullptr;
    Root::ThemeConfig* config_ = nullptr;
};

TEST_F(ThemeManagerTest, ALevelsOwnEntryWinsOverItsLocationsWhichWinsOverTheDefault) {
    Theme* level = MakeTheme("level_2_5");
    Theme* location = MakeTheme("location_2");
    Theme* suffixed = MakeTheme("level_2_5_b");
    Theme* cutscene = MakeTheme("cutscenes");
    Theme* fallback = MakeTheme("default");
    config_->defaultTheme = fallback;
    Item("2_5", MakeTheme("replaced"));
    Item("2_5", level);  // a later item with the same id replaces the earlier one
    Item("2", location);
    Item("2_5_b", suffixed);
    config_->Init();
    EXPECT_EQ(themes_->themeConfig.Get(), config_) << "the configuration hands itself over";
    struct Case {
        int location;
        const char* level;
        Theme* expected;
    };
    // Location 2 with level "5" finds "2_5". Level "6" has no "2_6" and falls back to "2", while
    // location 3 has neither entry and gets the default. An empty level leaves only the location
    // to look up.
    const Case cases[] = {
        {2, "5", level}, {2, "6", location}, {3, "5", fallback}, {2, "5_b", suffixed}, {2, "6_b", location},
        {2, "", location}, {-1, "", fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(config_->GetTheme(c.location, c.level), c.expected) << c.location << " " << c.level;
    // A cutscene (location -1) gets the theme keyed -1 once one is configured.
    Item("-1", cutscene);
    config_->Init();
    EXPECT_EQ(config_->GetTheme(-1, ""), cutscene);
    // A destroyed theme counts as unset.
    world_->Destroy(level->gameObject());
    // A frame is run so that the destruction has gone through. The lookup then falls to the
    // location's theme; the earlier "replaced" item does not come back.
    Frames(1);
    EXPECT_EQ(config_->GetTheme(2, "5"), location);
}

TEST_F(ThemeManagerTest, ScreenThemesFallBackToTheDefaultWhenUnsetOrGone) {
    Theme* fallback = MakeTheme("default");
    Theme* menu = MakeTheme("menu");
    config_->defaultTheme = fallback;
    config_->mainMenuTheme = menu;
    config_->Init();
    EXPECT_EQ(config_->MainMenuTheme(), menu);
    EXPECT_EQ(config_->MapMenuTheme(), fallback);
    EXPECT_EQ(config_->StoryAchievementsTheme(), fallback);
    world_->Destroy(menu->gameObject());
    Frames(1);
    EXPECT_EQ(config_->MainMenuTheme(), fallback);
    // No Init follows, so the getter must see the change at once. With neither theme left it gives
    // null, which callers have to expect.
    config_->defaultTheme.Reset();
    EXPECT_EQ(config_->MainMenuTheme(), nullptr);
}

TEST_F(ThemeManagerTest, SettingAThemeByNameTakesTheLastOfThatNameAndAnUnknownNameChangesNothing) {
    const auto a = Clip("a", 2.0), b = Clip("b", 2.0);
    MakeTheme("cafe", {a});
    Theme* last = MakeTheme("cafe", {b});
    themes_->SetTheme("cafe", 0.5f);
    EXPECT_EQ(themes_->CurrentTheme(), last);
    // No frame has run yet: the new clip already waits on the next source, while the fade is still
    // to come.
    EXPECT_EQ(audio_->NextMusicSource()->Clip(), b);
    EXPECT_EQ(audio_->PlayingMusicList(), last->musicList) << "the theme's own list, not a copy";
    Frames(4);
    Root::Reach<Root::Switches>().DebugMode(true);
    themes_->SetTheme("forest", 0.5f);
    EXPECT_EQ(themes_->CurrentTheme(), last);
    EXPECT_EQ(audio_->PlayingMusicList(), last->musicList);
    // Stops the test before front() is called on an empty log.
    ASSERT_EQ(Root::ROOT_DebugManager::timelineErrorLog().size(), 1u);
    EXPECT_NE(Root::ROOT_DebugManager::timelineErrorLog().front().find("Trying to set theme that does not exist"), std::string::npos);
}

TEST_F(ThemeManagerTest, AnEmptyContentIdFadesTheMusicOut) {
    const auto a = Clip("a", 4.0);
    Theme* location = MakeTheme("location_4", {a});
    Item("4", location);
    config_->Init();
    themes_->SetContentTheme("4_1", 4, "1", 0.5f);
    EXPECT_EQ(themes_->CurrentTheme(), location);
    Frames(2);
    ASSERT_EQ(Playing(), a);
    // Kept because the current source is a different one once the fade has ended.
    engine::AudioSource* playing = audio_->CurrentMusicSource();
    // Location and level are unchanged and still have a theme, so the empty content id alone must
    // silence the music.
    themes_->SetContentTheme("", 4, "1", 0.5f);
    EXPECT_EQ(themes_->CurrentTheme(), nullptr);
    // Silence is an empty list, not a null one.
    ASSERT_TRUE(audio_->PlayingMusicList());
    EXPECT_TRUE(audio_->PlayingMusicList()->empty());
    Frames(4);
    EXPECT_FLOAT_EQ(playing->volume, 0.0f) << "faded out";
    EXPECT_NE(audio_->CurrentMusicSource(), playing);
    EXPECT_EQ(audio_->CurrentMusicSource()->Clip(), nullptr) << "nothing comes in";
}

}  // namespace
