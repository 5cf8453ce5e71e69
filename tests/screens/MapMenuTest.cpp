/*
 * Builds a map menu by hand on top of the shared map world and checks what it shows, opens and
 * leaves alone. SetUp wires the buttons, badges and popups into the menu and the UI manager, then
 * steps the world once so that clicks have handlers. A test then changes the switches or the
 * profile's slot, calls Enable, and reads back active flags, popup states and the calls counted by
 * the fake app root. The menu reads its switches through a shared accessor, not from the fixture,
 * so a changed switch has to be put back by SetUp or by the test itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapTestWorld.h"
#include "core/Switches.h"
#include "screens/FrontEndFixture.h"
#include "core/CONSTANTS.h"
#include "engine/ui/Text.h"
#include "screens/MapBackground.h"
#include "screens/ROOT_LocationInfoPanel.h"
#include "screens/ROOT_MapMenu.h"
#include "ui/Notification.h"
#include "ui/Popup.h"
#include "ui/SelectableButton.h"

namespace {

using map_test::MapWorld;

// The map menu as the scene has it: the buttons the tests click by name, the badges with
// their labels, the episode title; the popups it opens are plain ones.
class MapMenuTest : public MapWorld {
protected:
    void SetUp() override {
        MapWorld::SetUp();
        // Both features start off and no level is required, so a test sees only the buttons it has
        // asked for.
        Root::Reach<Root::Switches>().achievements = false;
        Root::Reach<Root::Switches>().collectibles = false;
        Root::Reach<Root::Switches>().collectiblesRequiredLevel = "";
        engine::GameObject* root = world->CreateObject("MapMenu", canvas, true);
        menu = root->AddComponent<Root::ROOT_MapMenu>();
        menu->_isInitCamera = false;
        menu->mainMenuButton.Reset(AddButton("SettingsButton", root));
        menu->_backButton.Reset(AddButton("MainMenuButton", root));
        menu->_storyJournalButton.Reset(AddButton("StoryJournalButton", root));
        menu->_levelListButton.Reset(AddButton("LevelListButton", root));
        menu->achievementsButton.Reset(AddButton("AchievementsButton", root));
        menu->collectiblesButton.Reset(AddButton("CollectiblesButton", root));
        // The badges are placed on the button objects, so the two buttons above must be set before
        // these lines run.
        menu->_achievementsNotification.Reset(AddBadge(menu->achievementsButton.Get()));
        menu->_collectiblesNotification.Reset(AddBadge(menu->collectiblesButton.Get()));
        menu->episodeTitleText.Reset(world->CreateObject("EpisodeTitle", root, true)->AddComponent<engine::Text>());
        menu->multiplayerAdds.Reset(world->CreateObject("MultiplayerAdds", root, true));
        menu->plusMinusSwitchIcon.Reset(world->CreateObject("PlusMinus", root, true));
        // The tests never hand the menu its popups; they are registered with the UI manager, and
        // this happens before the first step.
        ui->mapMenu.Reset(menu);
        settings = MakePopup("SettingsPopup");
        journal = MakePopup("StoryJournalPopup");
        achievements = MakePopup("AchievementsPopup");
        ui->settingsPopup.Reset(settings);
        ui->storyJournalPopup.Reset(journal);
        ui->achievementsPopup.Reset(achievements);
        world->Step(0.02f);  // the menu binds its buttons when it starts
    }
    Root::Button* AddButton(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = world->CreateObject(name, parent, true);
        o->AddComponent<engine::Image>();
        return o->AddComponent<Root::Button>();
    }
    // The notification goes on the button's own object and its label on a child, so a badge can be
    // off while its button shows. The label starts inactive because BadgeOn looks at nothing else:
    // a label left active would read as a running badge before the menu had decided anything.
    Root::Notification* AddBadge(engine::Button* button) {
        auto* badge = button->gameObject()->AddComponent<Root::Notification>();
        engine::GameObject* label = world->CreateObject("Badge", button->gameObject(), true);
        label->SetActive(false);
        badge->label.Reset(label);
        return badge;
    }
    // The popup has no parent, so hiding the menu's objects does not touch it. Init is called by
    // hand here to have it ready before the first click.
    Root::Popup* MakePopup(const std::string& name) {
        engine::GameObject* o = world->CreateObject(name, nullptr, true);
        o->AddComponent<engine::Canvas>();
        auto* popup = o->AddComponent<Root::Popup>();
        popup->Init();
        return popup;
    }
    // Reads the label's own flag and not its parents', so a badge left running on a hidden button
    // is still noticed.
    bool BadgeOn(const engine::Weak<Root::Notification>& badge) const { return badge->label->ActiveSelf(); }
    // Needs a started profile with a selected slot. It returns a reference, so writes go straight
    // into the slot the menu reads.
    Root::ROOT_Slot& SlotOf() const { return *profile->SelectedSlot(); }

    Root::ROOT_MapMenu* menu = nullptr;
    Root::Popup *settings = nullptr, *journal = nullptr, *achievements = nullptr;
};

// The menu waits for the map manager, then rebuilds the bar and hides the switch icon.
TEST_F(MapMenuTest, InitialisesOnceTheMapManagerExists) {
    // The manager is taken away before Enable, so the first step cannot finish the init; once it
    // is back, a single step must be enough.
    ui->MapManager.Reset();
    menu->Enable();
    world->Step(0.02f);
    EXPECT_FALSE(menu->InitDone());
    ui->MapManager.Reset(map);
    world->Step(0.02f);
    EXPECT_TRUE(menu->InitDone());
    // The counter runs from SetUp on, so a refresh while waiting as well as after it would give 2.
    EXPECT_EQ(navbar.refreshes, 1);
    EXPECT_FALSE(menu->plusMinusSwitchIcon->ActiveSelf());
    EXPECT_FALSE(menu->multiplayerAdds->ActiveSelf());
}

// Which buttons the menu shows and which badges run.
TEST_F(MapMenuTest, ButtonsAndBadges) {
    // The first fields are the input and the last four booleans the expected result. Button and
    // badge are expected separately because they can differ: with a price of 5 the collectibles
    // button shows but its badge stays off.
    struct Case {
        const char* name;
        bool achievementsOn, collectiblesOn;
        std::vector<std::string> unlocked, seen;
        int price;
        const char* requiredLevel;
        bool requiredCompleted;
        bool achievementsShown, achievementsBadge, collectiblesShown, collectiblesBadge;
    };
    // The currency is not set in this test, so the price rows rest on the profile's starting
    // amount: a price of 0 starts the badge, 5 does not. Level 9_9 is not in the fixture's story,
    // which gives the row without a record, while 1_2 is, so its completed flag decides.
    const std::vector<Case> cases = {
        {"everything off", false, false, {"a1"}, {}, 0, "", false, false, false, false, false},
        {"an unseen achievement", true, false, {"a1", "a2"}, {"a1"}, 0, "", false, true, true, false, false},
        {"every achievement seen", true, false, {"a1"}, {"a1"}, 0, "", false, true, false, false, false},
        {"only story achievements: hidden, the badge counts the others", true, false, {"StoryAchievement_x"}, {}, 0, "",
         false, false, false, false, false},
        {"collectibles with no record of their level: shown; the price equal to the currency starts the badge", false, true,
         {}, {}, 0, "9_9", false, false, false, true, true},
        {"collectibles beyond the player's currency", false, true, {}, {}, 5, "", false, false, false, true, false},
        {"collectibles before their level is completed: hidden", false, true, {}, {}, 0, "1_2", false, false, false, false,
         false},
        {"collectibles once their level is completed", false, true, {}, {}, 0, "1_2", true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root::Reach<Root::Switches>().achievements = c.achievementsOn;
        Root::Reach<Root::Switches>().collectibles = c.collectiblesOn;
        Root::Reach<Root::Switches>().collectiblesRequiredLevel = c.requiredLevel;
        // One slot serves every row, so both sets are emptied first. Otherwise the row with only a
        // story achievement would still hold a1 from the rows before it, and the button would
        // show.
        SlotOf().unlockedAchievements = {};
        SlotOf().seenAchievements = {};
        for (const std::string& a : c.unlocked) SlotOf().unlockedAchievements.Add(a);
        for (const std::string& a : c.seen) SlotOf().seenAchievements.Add(a);
        profile->SetCheapestCollectiblePrice(c.price);
        // Written for rows without a required level too, so a completed 1_2 cannot carry over.
        // Unlocked follows completed, which avoids a record that is completed yet locked.
        Record("1_2", c.requiredCompleted, c.requiredCompleted);
        // The two calls name the badge in different ways, once by the notification and once by the
        // button that carries it. Both are stopped before Enable so that a badge lit by the
        // previous row is not taken for this row's result.
        menu->StopNotification(nullptr, menu->_achievementsNotification.Get());
        menu->StopNotification(menu->collectiblesButton.Get(), nullptr);
        menu->Enable();
        EXPECT_EQ(menu->achievementsButton->GetGameObject().ActiveSelf(), c.achievementsShown);
        EXPECT_EQ(BadgeOn(menu->_achievementsNotification), c.achievementsBadge);
        EXPECT_EQ(menu->collectiblesButton->GetGameObject().ActiveSelf(), c.collectiblesShown);
        EXPECT_EQ(BadgeOn(menu->_collectiblesNotification), c.collectiblesBadge);
    }
    // The last row leaves the collectibles button shown, so finding it hidden now is the work of
    // DisableAllButtons.
    menu->DisableAllButtons();
    EXPECT_FALSE(menu->collectiblesButton->GetGameObject().ActiveSelf());
}

// Each button, clicked twice: the second click changes nothing further.
TEST_F(MapMenuTest, EveryButtonTakesADoubleClick) {
    Root::Reach<Root::Switches>().achievements = true;
    Root::Reach<Root::Switches>().collectibles = true;
    // An unlocked achievement outside the story ones is what makes the achievements button show.
    SlotOf().unlockedAchievements.Add("a1");
    menu->Enable();
    // There is no step between the two presses, so the second arrives before any animation or load
    // could move on.
    auto twice = [](const engine::Weak<engine::Button>& b) {
        b->Press();
        b->Press();
    };
    twice(menu->mainMenuButton);
    EXPECT_TRUE(settings->IsOpen()) << "SettingsButton opens the settings popup";
    twice(menu->_storyJournalButton);
    EXPECT_TRUE(journal->IsOpen());
    // This comes after the popup buttons because leaving blocks later loads. The collectibles
    // button then loads nothing until Enable is called again, after which the same double click
    // loads once.
    twice(menu->_backButton);
    EXPECT_EQ(app->Count("LoadMainMenu"), 1) << "MainMenuButton leaves for the main menu once";
    twice(menu->collectiblesButton);
    EXPECT_EQ(app->Count("LoadCollectibles"), 0) << "the screen is already being left";
    menu->Enable();
    twice(menu->collectiblesButton);
    EXPECT_EQ(app->Count("LoadCollectibles"), 1);
    EXPECT_FALSE(BadgeOn(menu->_collectiblesNotification));
    menu->achievementsButton->Press();
    EXPECT_TRUE(achievements->IsOpen());
    menu->achievementsButton->Press();
    // A popup that is still open but already closing counts as closed, since closing may take some
    // frames.
    EXPECT_FALSE(achievements->IsOpen() && !achievements->IsClosing()) << "the second click closes it";
}

// The levels button is for whoever tests the story: shown in debug builds only, it opens the
// UI manager's journal popup once however often it is clicked, and the next map entry closes it.
TEST_F(MapMenuTest, TheLevelsButtonOpensTheLevelListInDebugBuildsOnly) {
    engine::GameObject* o = world->CreateObject("LevelPopup", nullptr, true);
    o->AddComponent<engine::Canvas>();
    auto* list = o->AddComponent<frontend_test::CountingPopup>();
    list->Init();
    // This is a different field from storyJournalPopup, which SetUp fills. The counting popup is
    // needed because IsOpen cannot tell one opening from two.
    ui->journalPopup.Reset(list);
    // False comes first, so the loop ends with debug mode on and the presses below reach a visible
    // button.
    for (bool debug : {false, true}) {
        Root::Reach<Root::Switches>().DebugMode(debug);
        menu->Enable();
        EXPECT_EQ(menu->_levelListButton->GetGameObject().ActiveSelf(), debug) << debug;
    }
    menu->_levelListButton->Press();
    menu->_levelListButton->Press();
    EXPECT_TRUE(list->IsOpen());
    EXPECT_EQ(list->opens, 1) << "the second click leaves the open list alone";
    menu->Enable();
    EXPECT_FALSE(list->IsOpen()) << "entering the map closes it at once";
    // SetUp does not reset this switch, so the test puts it back itself.
    Root::Reach<Root::Switches>().DebugMode(false);
}

// The title names the current episode; a level still held by the launcher keeps it.
TEST_F(MapMenuTest, TheEpisodeTitle) {
    // Episode and level are set to disagree: 2_1 belongs to ep_1 in the fixture's story. The level
    // has to win, giving ep_1 and the title Episode 1 instead of 2.
    profile->CurrentEpisode("ep_2");
    profile->SetCurrentLevelWithoutLogic("2_1");
    menu->Enable();
    EXPECT_EQ(profile->CurrentEpisode(), "ep_1") << "the current level's episode";
    EXPECT_EQ(menu->episodeTitleText->text, "Episode 1");
}

// Needs no world, since the function is static. The number is found with or without an underscore
// and when the id is digits alone; an id without digits, or an empty one, gives 0.
TEST(EpisodeNumber, FromTheEpisodeId) {
    struct Case {
        const char* id;
        int number;
    };
    for (const Case& c : std::vector<Case>{{"episode_3", 3}, {"ep_1", 1}, {"ep1", 1}, {"12", 12}, {"ep", 0}, {"", 0}, {"a_b", 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Root::ROOT_PlayerProfile::GetEpisodeNumberFromName(c.id), c.number);
    }
}

// The background prepares the map and hands its markers to the menu's controller view.
TEST_F(MapMenuTest, TheBackgroundInitialisesTheMapAndOpensTheBar) {
    auto* background = mapObject->AddComponent<Root::MapBackground>();
    // The selectable is put on the marker before Init, because Init is what passes the markers'
    // selectables on to the menu.
    auto* slot = Marker(2)->GetGameObject().AddComponent<Root::SelectableButton>();
    background->Init(false);
    // The profile's current level is 1_1, which lies at the first marker's location.
    EXPECT_EQ(map->SelectedLocationMarker(), Marker(1));
    EXPECT_TRUE(menu->HasSelectableObject(slot));
    const size_t listed = menu->GetAllSelectableObjects().size();
    background->Init(false);
    EXPECT_EQ(menu->GetAllSelectableObjects().size(), listed) << "listed once";
    background->Show();
    // An assert and not an expect, because the next line reads the first element.
    ASSERT_EQ(navbar.openings.size(), 1u);
    EXPECT_EQ(navbar.openings[0].lastLevelID, "1_1");
}

// The panel's title: on the premium label, or on the mystery label for a mystery location.
TEST_F(MapMenuTest, TheLocationPanelShowsTheTitle) {
    engine::GameObject* o = world->CreateObject("LocationInfoPanel", canvas, true);
    auto* panel = o->AddComponent<Root::ROOT_LocationInfoPanel>();
    auto text = [&](const char* name) { return world->CreateObject(name, o, true)->AddComponent<engine::Text>(); };
    panel->_locationNameLabel.Reset(text("Name"));
    panel->_locationNamePremiumLabel.Reset(text("Premium"));
    panel->_mysteryLocationNameLabel.Reset(text("Mystery"));
    panel->_locationImage.Reset(world->CreateObject("Picture", o, true)->AddComponent<engine::Image>());
    engine::GameObject* locked = world->CreateObject("Locked", o, true);
    panel->_lockedLocationObjects.Reset(locked);
    auto* chapters = world->CreateObject("Chapters", o, true)->AddComponent<engine::Button>();
    panel->_chaptersButton.Reset(chapters);
    int chapterClicks = 0;
    // The listener is added before Init on purpose: the click at the end must no longer reach it.
    chapters->onClick.Add([&] { ++chapterClicks; });
    struct Case {
        bool ml, hideLocked;
    };
    for (const Case& c : std::vector<Case>{{false, false}, {true, true}}) {
        engine::Sprite picture;
        picture.texture = "art/map/orchard.png";
        panel->Init("ui_location_2", "ep_1", picture, 1, 3, c.ml, c.hideLocked, 1, false);
        EXPECT_FALSE(panel->_locationNameLabel->Enabled());
        EXPECT_EQ(panel->_locationNamePremiumLabel->Enabled(), !c.ml);
        EXPECT_EQ(panel->_mysteryLocationNameLabel->Enabled(), c.ml);
        // Both labels receive the title in both cases; only which one is enabled depends on the
        // mystery flag. The plain name label stays disabled either way.
        EXPECT_EQ(panel->_locationNamePremiumLabel->text, "ui_location_2");
        EXPECT_EQ(panel->_mysteryLocationNameLabel->text, "ui_location_2");
        EXPECT_EQ(panel->_locationImage->sprite.texture, "art/map/orchard.png");
        EXPECT_EQ(locked->ActiveSelf(), !c.hideLocked);
    }
    chapters->Press();
    EXPECT_EQ(chapterClicks, 0) << "Init drops the chapters button's listeners";
}

}  // namespace
