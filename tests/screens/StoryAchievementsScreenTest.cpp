// Story achievements as the story and its screen use them: their key, event and notice, the
// script's grant by exact title, the posters read from the saved state, and the screen's
// buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "mechanics/gameplay/StoryGameplay.h"
#include "progress/IAchievementNotice.h"
#include "progress/StoryAchievementsConfig.h"
#include "screens/AchievementScreensFixture.h"
#include "screens/StoryAchievementDisplay.h"
#include "screens/StoryAchievementsButton.h"
#include "screens/StoryAchievementsMenu.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/Text.h"

namespace {

using achievement_test::FakeStoryAchievement;
using Root::StoryAchievementDisplay;

// A notice that records what it was asked to show.
class RecordingNotice : public engine::Component, public Root::IAchievementNotice {
public:
    // Keeps the achievement's address, not a copy, so a test can check that the very object it
    // made was announced.
    struct Call {
        Root::Achievement* achievement;
        std::string titleKey;
        bool showOnTop;
    };
    std::vector<Call> calls;
    void Announce(Root::Achievement& achievement, const std::string& titleKey, bool showOnTop) override {
        calls.push_back({&achievement, titleKey, showOnTop});
    }
};

class StoryAchievementsScreenTest : public achievement_test::AchievementScreensFixture {
protected:
    // The base fixture goes first because Object needs what it sets up. The config's Init is left
    // to the tests, which call it once their achievements have been added.
    void SetUp() override {
        AchievementScreensFixture::SetUp();
        configObject = Object("StoryAchievementsConfig");
        config = configObject->AddComponent<Root::StoryAchievementsConfig>();
    }
    // Each call adds one more component to the config's own object, even for a title already
    // there. The order of the calls is therefore the order that decides which of two equal titles
    // is first.
    FakeStoryAchievement& Story(const std::string& title, bool complete) {
        return configObject->AddComponent<FakeStoryAchievement>()->Set(title, complete);
    }
    // Builds a poster with both icons and a name plate, all wired before the next step, since the
    // poster reads its state when it starts. The text sits under the plate object, while the icons
    // are separate children that can be switched on their own.
    StoryAchievementDisplay* Poster(const std::string& title) {
        engine::GameObject* object = Object("Poster_" + title);
        auto* poster = object->AddComponent<StoryAchievementDisplay>();
        poster->achievementTitle = title;
        poster->lockedIcon.Reset(Object("Locked", object)->AddComponent<engine::Image>());
        poster->unlockedIcon.Reset(Object("Unlocked", object)->AddComponent<engine::Image>());
        engine::GameObject* plate = Object("NamePlate", object);
        poster->label.Reset(plate);
        poster->labelText.Reset(AddText(plate, "Text"));
        return poster;
    }
    static bool Shown(const engine::Weak<engine::Image>& image) { return image->GetGameObject().ActiveSelf(); }

    engine::GameObject* configObject = nullptr;
    Root::StoryAchievementsConfig* config = nullptr;
};

// The title follows the prefix with no separator. The prefix is "StoryAchievement" even though the
// object here is a FakeStoryAchievement, so the fake's C++ name does not enter the key.
TEST_F(StoryAchievementsScreenTest, TheKeyIsTheClassNameAndTheTitle) {
    FakeStoryAchievement& poster = Story("Poster1", false);
    EXPECT_EQ(poster.GetAchievementType(), "StoryAchievementPoster1");
    EXPECT_TRUE(poster.GetAchievementType().starts_with(Root::ROOT_PlayerProfile::StoryAchievementPrefix))
        << "the profile tells story keys apart by this prefix";
}

// Both hub events are watched: the story one must carry the title exactly once, and the ordinary
// one must stay silent, so its listeners never hear of a story unlock.
TEST_F(StoryAchievementsScreenTest, AnUnlockRaisesTheStoryEventOnly) {
    FakeStoryAchievement& poster = Story("Poster1", true);
    std::vector<std::string> story;
    int ordinary = 0;
    hub->StoryAchievementUnlocked.Add([&story](const std::string& title) { story.push_back(title); });
    hub->AchievementUnlocked.Add([&ordinary](Root::Achievement*) { ++ordinary; });
    poster.SendUnlockEvent();
    EXPECT_EQ(story, std::vector<std::string>{"Poster1"});
    EXPECT_EQ(ordinary, 0);
}

TEST_F(StoryAchievementsScreenTest, ItsNoticeIsAStoryNoticeNotOverTheGame) {
    // The notice only has to exist in the world before the popup is asked for; the achievement is
    // never handed a reference to it.
    auto* notice = Object("Notice")->AddComponent<RecordingNotice>();
    FakeStoryAchievement& poster = Story("Poster1", true);
    poster.ShowMessagePopup();
    ASSERT_EQ(notice->calls.size(), 1u);
    EXPECT_EQ(notice->calls[0].achievement, &poster);
    EXPECT_EQ(notice->calls[0].titleKey, "storyPoster_update");
    EXPECT_FALSE(notice->calls[0].showOnTop);
    EXPECT_EQ(poster.MessageTitle(), "storyPoster_update");
}

// The script's ACHIEVEMENT row scores the first story achievement of exactly its title.
TEST_F(StoryAchievementsScreenTest, TheScriptGrantsTheFirstOfExactlyItsTitle) {
    // Two equal titles show that only the earlier one scores. "Poster10" begins with "Poster1", so
    // a match by prefix would show up as a wrong entry in one of the score lists.
    FakeStoryAchievement& first = Story("Poster1", false);
    FakeStoryAchievement& twin = Story("Poster1", false);
    FakeStoryAchievement& other = Story("Poster10", false);
    config->Init();
    Root::StoryGameplay story;
    EXPECT_TRUE(story.ScoreStoryAchievement("Poster1", true));
    EXPECT_TRUE(story.ScoreStoryAchievement("Poster10", false));
    EXPECT_FALSE(story.ScoreStoryAchievement("poster1", true)) << "titles match exactly";
    EXPECT_FALSE(story.ScoreStoryAchievement("", true));
    // The flag passed to the grant arrives unchanged beside a score of 1. The outer parentheses
    // are needed because the preprocessor would otherwise split the macro's arguments at the
    // commas inside the template brackets and braces.
    EXPECT_EQ(first.scores, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_TRUE(twin.scores.empty());
    EXPECT_EQ(other.scores, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_EQ(story.StoryAchievementType("Poster10"), std::optional<std::string>("StoryAchievementPoster10"));
    // An unknown title gives an empty optional, so a caller can tell it from a real key.
    EXPECT_EQ(story.StoryAchievementType("Poster2"), std::nullopt);
}

// Each poster reads its state when it starts; one whose title no story achievement has stays
// locked.
TEST_F(StoryAchievementsScreenTest, APosterShowsItsAchievementLockedOrUnlocked) {
    lang->Translations({{"storyPoster_done", "Done poster"}, {"storyPoster_open", "Open poster"}, {"storyPoster_none", "No poster"}});
    // The first two flags set up the achievement; the next three are the expected active states of
    // the locked icon, the unlocked icon and the name plate.
    struct Case {
        const char* label;
        bool exists, complete;
        bool locked, unlocked, plate;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"complete", true, true, false, true, true, "Done poster"},
        {"not yet", true, false, true, false, false, "Open poster"},
        {"no such achievement", false, false, true, false, false, "No poster"},
    };
    // The cases share one world, and what earlier passes added stays there. They don't disturb
    // each other because each case has its own title.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The title doubles as the translation key. With exists true and complete false it is
        // "storyPoster_open"; with exists false it is "storyPoster_none", whatever complete says.
        const std::string title = std::string("storyPoster_") + (c.exists ? (c.complete ? "done" : "open") : "none");
        if (c.exists) Story(title, c.complete);
        // Init runs again in each pass, after the achievement is added and before the poster
        // starts.
        config->Init();
        StoryAchievementDisplay* poster = Poster(title);
        Steps(1);
        EXPECT_EQ(Shown(poster->lockedIcon), c.locked);
        EXPECT_EQ(Shown(poster->unlockedIcon), c.unlocked);
        EXPECT_EQ(poster->label->ActiveSelf(), c.plate);
        // The text is checked even where the plate is hidden: the "not yet" case expects "Open
        // poster" under an inactive plate.
        EXPECT_EQ(poster->labelText->text, c.shown) << "the label shows the title's translation";
    }
}

// A complete poster shown for a second becomes seen; one left sooner, or not complete, does not.
TEST_F(StoryAchievementsScreenTest, ACompletePosterBecomesSeenAfterASecond) {
    // Three posters separate the two conditions: one is complete and stays, one stays but is not
    // complete, and one is complete but is destroyed halfway.
    FakeStoryAchievement& done = Story("storyPoster_done", true);
    FakeStoryAchievement& open = Story("storyPoster_open", false);
    FakeStoryAchievement& left = Story("storyPoster_left", true);
    config->Init();
    Poster("storyPoster_done");
    Poster("storyPoster_open");
    StoryAchievementDisplay* leftEarly = Poster("storyPoster_left");
    Steps(30);
    EXPECT_TRUE(SeenKeys().empty()) << "not before a second";
    // Thirty steps are still short of the second. Destroying the poster now cuts its time off, and
    // the next thirty steps take the remaining two past the limit.
    world.Destroy(&leftEarly->GetGameObject());
    Steps(30);
    EXPECT_EQ(SeenKeys(), std::vector<std::string>{done.Type()});
    EXPECT_FALSE(profile->GetSeenAchievements(true).Contains(open.Type()));
    EXPECT_FALSE(profile->GetSeenAchievements(true).Contains(left.Type()));
    // A new poster for a title already seen runs its full second as well, and the key must not be
    // added again.
    Poster("storyPoster_done");
    Steps(60);
    EXPECT_EQ(SeenKeys().size(), 1u) << "seen once";
}

// The screen's back button pops the screen once for a double click; shown again it works
// again.
TEST_F(StoryAchievementsScreenTest, TheBackButtonLeavesOnceForADoubleClick) {
    engine::GameObject* object = Object("StoryAchievementsMenu");
    auto* menu = object->AddComponent<Root::StoryAchievementsMenu>();
    menu->backButton.Reset(AddButton(object, "BackButton"));
    menu->coinsCount.Reset(Object("Coins", object)->AddComponent<Root::Text>());
    menu->_isInitCamera = false;
    ui->storyAchievementsMenu.Reset(menu);
    ui->ShowStoryAchievementsMenu();
    Steps(2);
    EXPECT_EQ(menu->coinsCount->text, "0") << "the balance of the save";
    // No step runs between the two presses, so the second one reaches the menu before it has had a
    // frame to close.
    menu->backButton->Press();
    menu->backButton->Press();
    EXPECT_EQ(app->Count("PopWithFadeOut"), 1);
    // Disabling and showing the menu again must re-arm the button: the count goes from 1 to 2, not
    // staying at 1.
    menu->Disable();
    ui->ShowStoryAchievementsMenu();
    Steps(2);
    menu->backButton->Press();
    EXPECT_EQ(app->Count("PopWithFadeOut"), 2);
}

// The world button that opens the screen: its release tells its scene first, then asks for
// the screen; a second release asks again, and the app root lets only one change run.
TEST_F(StoryAchievementsScreenTest, TheStoryButtonOpensTheScreen) {
    engine::GameObject* object = Object("StoryButton");
    auto* click = object->AddComponent<Root::ClickCallback>();
    auto* button = object->AddComponent<Root::StoryAchievementsButton>();
    std::vector<int> loadsWhenTold;
    // Notes how many loads had been asked for at the moment the scene is told. The expected 0 and
    // 1 mean the event comes before the request; the other way round would give 1 and 2.
    button->ButtonClicked.Add([this, &loadsWhenTold] { loadsWhenTold.push_back(app->Count("LoadStoryAchievements")); });
    // The button gets a step to start before the first click is sent.
    Steps(1);
    click->Click(Root::ActionButtonEventType::ButtonDown, {});
    EXPECT_EQ(app->Count("LoadStoryAchievements"), 0) << "a press alone opens nothing";
    click->Click(Root::ActionButtonEventType::ButtonUp, {});
    click->Click(Root::ActionButtonEventType::ButtonUp, {});
    EXPECT_EQ(loadsWhenTold, (std::vector<int>{0, 1})) << "the scene hears of each release before the screen is asked";
    EXPECT_EQ(app->Count("LoadStoryAchievements"), 2);
    EXPECT_EQ(click->GetActions(Root::ActionButtonEventType::ButtonUp).size(), 1u) << "registered once";
}

// The collectibles scene is a canvas: the tap reaches the object's button, not a collider.
TEST_F(StoryAchievementsScreenTest, OnACanvasTheButtonsClickOpensTheScreenOnce) {
    engine::GameObject* object = Object("StoryButton");
    // This local hides the fixture's ui for the rest of the test. The object carries both a canvas
    // button and a ClickCallback, and raising onClick alone must lead to one event and one load.
    auto* ui = object->AddComponent<engine::Button>();
    object->AddComponent<Root::ClickCallback>();
    auto* button = object->AddComponent<Root::StoryAchievementsButton>();
    int told = 0;
    button->ButtonClicked.Add([&told] { ++told; });
    Steps(1);
    ui->onClick.Raise();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(app->Count("LoadStoryAchievements"), 1);
}

}  // namespace
