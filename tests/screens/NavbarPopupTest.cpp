/*
 * Exercises the navigation bar that lays a story's levels out as pages of buttons. Each test
 * describes its packs with Build, changes level records through Unlock or Record, and then calls
 * Refresh, which creates the pages and buttons from that data; changes made to the records
 * afterwards need another Refresh to show on the buttons. The page view turns over time, so tests
 * step the world before reading the page. Clicks, briefings and locked messages are recorded by
 * the fixture's bar, and reported problems are looked up in the captured log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "NavbarFixture.h"
#include "core/ROOT_EventManager.h"
#include "engine/anim/Animator.h"
#include "screens/ROOT_LocationInfoPanel.h"
#include "screens/ROOT_LocationMarker.h"
#include "engine/ui/Image.h"
#include "mechanics/example/E_LevelButton.h"
#include "ui/Popup.h"
#include "ui/SkinableButton.h"
#include "ui/ROOT_UIManager.h"

namespace {

using navbar_test::NavbarFixture;
using navbar_test::Pack;

// Both ends are included: Ids("4_", 8, 13) gives six ids, 4_8 to 4_13. When from is greater than
// to, the list is empty.
std::vector<std::string> Ids(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Matches any part of any entry logged so far, so it shows that a message was written but not when
// or how often.
bool HasMessage(const engine::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

// Two episodes: page 0 holds seven levels, page 1 six, page 2 two more of the second episode.
class NavbarPages : public NavbarFixture {
protected:
    void SetUp() override {
        NavbarFixture::SetUp();
        // The packs hold 7 + 6 + 2 = 15 levels. 4_16 belongs to the story but to no page, which
        // gives the lookups below a known level without a button.
        Build({{"ep_1", Ids("4_", 1, 7)}, {"ep_1", Ids("4_", 8, 13)}, {"ep_2", Ids("4_", 14, 15)}}, {"4_16"});
        Unlock("4_1");
        navbar->Refresh(false);
    }
};

TEST_F(NavbarPages, EachPackGetsAPageAndEachLevelANamedButtonOnIt) {
    EXPECT_TRUE(navbar->ButtonsInitialized());
    ASSERT_EQ(navbar->pages.size(), 3u);
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(navbar->pages[0]->GetGameObject().Name(), "Page_1");
    EXPECT_EQ(navbar->pages[2]->GetGameObject().Name(), "Page_3");
    // The page keys count from zero, while the object names count from one: key 1 is the page
    // named Page_2.
    EXPECT_EQ(navbar->levelButtonPages.at(1), Ids("4_", 8, 13));
    ASSERT_EQ(navbar->levelButtons.size(), 15u);
    // The index runs on across pages rather than restarting: 4_8 is the first button of the second
    // page and has index 7.
    const std::vector<std::tuple<std::string, size_t, int>> cases = {{"4_1", 0, 0}, {"4_7", 0, 6}, {"4_8", 1, 7}, {"4_15", 2, 14}};
    for (const auto& [id, page, index] : cases) {
        Root::ROOT_LevelButton* button = Button(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetGameObject().Name(), "LevelButton_" + id);
        EXPECT_EQ(button->GetGameObject().Parent(), &navbar->pages[page]->GetGameObject()) << id;
        EXPECT_EQ(button->_index, index) << id;
        EXPECT_EQ(button->levelNumberLabel->text, id.substr(2)) << id;
    }
    // GetLevelButton throws for a level without a button, unlike the fixture's Button, which gives
    // null.
    EXPECT_THROW(navbar->GetLevelButton("4_16"), std::out_of_range);
}

TEST_F(NavbarPages, APackOfSevenGetsSmallButtonsAndAPackOfSixDoesNot) {
    // Both end at the default scale; the small ones keep their layout width, the others
    // shrink it with the scale.
    for (int i = 2; i <= 13; ++i) Unlock("4_" + std::to_string(i));
    navbar->Refresh(false);
    // The widths differ by the scale itself: 150 * 0.8 = 120 on the page of six, while the page of
    // seven keeps 150 at the same scale of 0.8.
    const std::vector<std::tuple<std::string, float>> cases = {{"4_2", 150.0f}, {"4_7", 150.0f}, {"4_9", 120.0f}, {"4_13", 120.0f}};
    for (const auto& [id, width] : cases) {
        Root::ROOT_LevelButton* button = Button(id);
        EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.8f) << id;
        EXPECT_FLOAT_EQ(button->_layoutElement->preferredWidth, width) << id;
    }
}

TEST_F(NavbarPages, RefreshingAgainRebuildsInsteadOfAddingPages) {
    // SetUp has already refreshed once, so this is the second build. Adding instead of rebuilding
    // would leave 6 pages and 30 buttons.
    navbar->Refresh(false);
    Step();
    EXPECT_EQ(navbar->pages.size(), 3u);
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(navbar->levelButtons.size(), 15u);
    EXPECT_EQ(navbar->levelButtonsLayout->GetGameObject().ChildCount(), 0u);
}

TEST_F(NavbarPages, ClearingDropsEveryPageAndButton) {
    // Every container has to be emptied along with the view, since the lookups by id and by page
    // read them separately.
    navbar->ClearLevelButtons();
    Step();
    EXPECT_FALSE(navbar->ButtonsInitialized());
    EXPECT_TRUE(navbar->pages.empty());
    EXPECT_TRUE(navbar->levelButtons.empty());
    EXPECT_TRUE(navbar->levelButtonPages.empty());
    EXPECT_EQ(snap->PageCount(), 0);
}

TEST_F(NavbarPages, PageOfALevel) {
    // At this speed a page turn settles within the single frame that follows, so the current page
    // can be read straight after Step.
    snap->transitionSpeed = 100;
    snap->ChangePage(2);
    Step();
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 2},       // the current page
        {"9_9", 0},    // no story level
        {"4_16", -1},  // a story level no page lists
        {"4_1", 0}, {"4_8", 1}, {"4_13", 1}, {"4_15", 2},
    };
    for (const auto& [id, page] : cases) EXPECT_EQ(navbar->GetPageFromLevelID(id), page) << id;
    // The second pair are neighbours in the story but lie on either side of the break between
    // pages 0 and 1.
    EXPECT_TRUE(navbar->CheckIfLevelsAreOnTheSamePage("4_8", "4_13"));
    EXPECT_FALSE(navbar->CheckIfLevelsAreOnTheSamePage("4_7", "4_8"));
    EXPECT_EQ(navbar->GetPageByLevelName("4_9"), navbar->pages[1].Get());
    // The result is the pack's place within its own episode, counted from one. Packs()[2] is the
    // first of ep_2 and gives 1; Packs()[1] is the second of ep_1 and gives 2.
    EXPECT_EQ(navbar->GetNavbarPageForEpisode(*hierarchy->Packs()[2]), 1);
    EXPECT_EQ(navbar->GetNavbarPageForEpisode(*hierarchy->Packs()[1]), 2);
}

TEST_F(NavbarPages, ALevelBeyondTheGamesLastLevelTurnsToTheFirstPage) {
    // 4_14 comes after this limit, so page 0 is chosen instead of its own page 2. 4_9 comes before
    // it and still leads to page 1.
    config->lastLevel = "4_10";
    snap->transitionSpeed = 100;
    // The view starts away from page 0, so arriving there shows a real turn.
    snap->ChangePage(1);
    Step();
    navbar->SetPageFromLevelName("4_14");
    Step();
    EXPECT_EQ(snap->CurrentPage(), 0);
    navbar->SetPageFromLevelName("4_9");
    Step();
    EXPECT_EQ(snap->CurrentPage(), 1);
}

TEST_F(NavbarPages, TurningToALocationMovesEvenToTheShownPage) {
    Unlock("4_9");
    snap->transitionSpeed = 100;
    snap->ChangePage(1);
    Step();
    ASSERT_FALSE(snap->IsMoving());
    std::vector<int> ends;
    // The listener is added after the first turn has settled, so the only end it can record is
    // that of the turn to the page already shown.
    snap->onPageChangeEnd.Add([&](int p) { ends.push_back(p); });
    navbar->SetPageFromLocationName("4_workshop");  // its last unlocked level is 4_9, on page 1
    EXPECT_TRUE(snap->IsMoving());
    Step();
    EXPECT_EQ(ends, std::vector<int>{1});
    // A level of the same page asks nothing of the view.
    navbar->SetPageFromLevelName("4_10");
    EXPECT_FALSE(snap->IsMoving());
}

TEST_F(NavbarFixture, LocationOfAPage) {
    Build({{"ep_1", {"4_1", "4_2"}}, {"ep_1", {"5_1"}, "5_garage"}, {"ep_1", {"6_1", "6_2"}, "6_attic"}});
    navbar->Refresh(false);
    // Page numbers outside the built range, on either side, give an empty name rather than an
    // error.
    const std::vector<std::pair<int, std::string>> cases = {{0, "4_workshop"}, {1, "5_garage"}, {2, "6_attic"}, {3, ""}, {-1, ""}};
    for (const auto& [page, location] : cases) EXPECT_EQ(navbar->GetLocationNameFromPage(page), location) << page;
}

TEST_F(NavbarFixture, APackLongerThanThePageCountSpansSeveralPages) {
    // Five levels over three pages take two of them; the pages after shift along.
    Build({{"ep_1", Ids("4_", 1, 5)}, {"ep_1", {"5_1"}, "5_garage"}, {"ep_1", {"6_1"}, "6_attic"}});
    navbar->Refresh(false);
    // Five over three rounds up to two pages, so 4_workshop fills pages 0 and 1 and 5_garage moves
    // from 1 to 2. That makes four pages in all, and 4 is the first number without a location.
    const std::vector<std::pair<int, std::string>> cases = {{0, "4_workshop"}, {1, "4_workshop"}, {2, "5_garage"}, {3, "6_attic"}, {4, ""}};
    for (const auto& [page, location] : cases) EXPECT_EQ(navbar->GetLocationNameFromPage(page), location) << page;
}

TEST_F(NavbarPages, TheSettledPageChoosesTheEpisodeAndAPageBeyondTheLastChangesNothing) {
    std::vector<std::string> episodes;
    hub->EpisodeChanged.Add([&](const std::string& e) { episodes.push_back(e); });
    // The handler is called directly, without turning the view, so numbers the view would not
    // settle on can be tried too.
    navbar->OnSelectionPageChangeEnd(2);
    EXPECT_EQ(profile->CurrentEpisode(), "ep_2");
    navbar->OnSelectionPageChangeEnd(3);
    navbar->OnSelectionPageChangeEnd(-1);
    EXPECT_EQ(profile->CurrentEpisode(), "ep_2");
    navbar->OnSelectionPageChangeEnd(0);
    // Four calls give two events: pages 3 and -1 match no page and leave the episode, the event
    // and the label alone.
    EXPECT_EQ(episodes, (std::vector<std::string>{"ep_2", "ep_1"}));
    EXPECT_EQ(navbar->episodeLabelUpdates, 2);
}

TEST_F(NavbarPages, TheNextPageFlagLooksAtThePageAfterTheCurrentOne) {
    // The view is on page 0, so the question is about 4_8 to 4_13. Only 4_1 is unlocked so far.
    navbar->SetIsAnyButtonUnlockedOnNextPage();
    EXPECT_FALSE(profile->IsAnyButtonUnlockedOnNextPage());
    // One unlocked level anywhere on the next page is enough, here its fifth.
    Unlock("4_12");
    navbar->SetIsAnyButtonUnlockedOnNextPage();
    EXPECT_TRUE(profile->IsAnyButtonUnlockedOnNextPage());
    snap->transitionSpeed = 100;
    snap->ChangePage(2);
    Step();
    // The flag is still true from the call before, so on the last page it has to be cleared
    // actively, not just left unset.
    navbar->SetIsAnyButtonUnlockedOnNextPage();  // no page after the last
    EXPECT_FALSE(profile->IsAnyButtonUnlockedOnNextPage());
}

TEST_F(NavbarPages, OnlyTheCompletedLastLevelOfTheCurrentEpisodeIsItsLast) {
    EXPECT_FALSE(navbar->IsLevelLastInEpisode("4_13"));
    Record("4_13").completed = true;
    Record("4_12").completed = true;
    // Place and completion are both needed: 4_13 was refused above while not completed, and 4_12
    // is refused below although it is completed.
    EXPECT_TRUE(navbar->IsLevelLastInEpisode("4_13"));
    EXPECT_FALSE(navbar->IsLevelLastInEpisode("4_12"));
    Record("4_15").completed = true;
    EXPECT_FALSE(navbar->IsLevelLastInEpisode("4_15"));  // the last of another episode
}

TEST_F(NavbarPages, TheBackKeyPassesThrough) {
    // Starts as true so that the check passes only if Escape writes false itself.
    bool handled = true;
    navbar->Escape(handled);
    EXPECT_FALSE(handled);
}

TEST_F(NavbarPages, TheNextPageArrowTurnsOnePageAndADoubleClickStopsAtTheLast) {
    snap->transitionSpeed = 100;
    arrowButton->Press();
    Step();
    EXPECT_EQ(snap->CurrentPage(), 1);
    // Three presses arrive before a frame runs, yet only page 2 is left after page 1. The target
    // has to stop there instead of counting on to 4.
    arrowButton->Press();
    arrowButton->Press();
    arrowButton->Press();
    Step();
    EXPECT_EQ(snap->CurrentPage(), 2);
}

TEST_F(NavbarPages, HidingThePanelFadesItAndLocksEveryButton) {
    navbar->SetButtonsPanelActive(false);
    // The panel and the page view each have a fade group of their own, and both have to reach
    // zero.
    EXPECT_FLOAT_EQ(navbar->_buttonsPanel->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(snap->GetGameObject().GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    for (const auto& [id, button] : navbar->levelButtons) EXPECT_FALSE(button->_button->interactable) << id;
    navbar->SetButtonsPanelActive(true);
    EXPECT_FLOAT_EQ(navbar->_buttonsPanel->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    // 4_3 was never unlocked, yet its button takes presses again. This lock belongs to the panel
    // and is separate from the level's own locked state, whose clicks are still needed to explain
    // why it is closed.
    EXPECT_TRUE(Button("4_3")->_button->interactable);
}

TEST_F(NavbarPages, StarsOfTheMarkersLocationsInTheCurrentEpisode) {
    // A value of -1 is a star not earned. Any other value counts as one star whatever its size, so
    // {0, 1, -1} gives 2.
    Record("4_1").stars = {0, 1, -1};
    Record("4_14").stars = {2, 2, 2};  // another episode
    Root::ROOT_LocationMarker marker;
    marker.locations = {"4_workshop"};
    const Root::ROOT_NavbarPopup::LocationStars stars = navbar->CountLocationStars(&marker);
    EXPECT_EQ(stars.earned, 2);
    // Both pages of ep_1 count, 7 + 6 = 13 levels with three stars each, whether or not the levels
    // are unlocked.
    EXPECT_EQ(stars.available, 13 * 3);
    EXPECT_FALSE(stars.mysteryLocation);
    // A location without levels in the episode and a null marker both give zero instead of
    // failing.
    marker.locations = {"1_cafe"};
    EXPECT_EQ(navbar->CountLocationStars(&marker).available, 0);
    EXPECT_EQ(navbar->CountLocationStars(nullptr).available, 0);
}

// The location panel as the bar fills it.
class RecordingPanel : public Root::ROOT_LocationInfoPanel {
public:
    // Strings are stored as copies, so a call can be compared after the arguments it came from are
    // gone.
    struct Call {
        std::string title, episode, sprite;
        int earned, available;
        bool mysteryLocation, hideLocked;
        int page;
        bool refreshing;
    };
    std::vector<Call> calls;
    void Init(const std::string& title, const std::string& episode, const engine::Sprite& sprite, int earned, int available,
              bool mysteryLocation, bool hideLocked, int page, bool refreshing) override {
        // The values fill Call by position. Neighbours such as earned and available share a type,
        // so a swapped pair would still compile; the order has to match the struct.
        calls.push_back({title, episode, sprite.texture, earned, available, mysteryLocation, hideLocked, page, refreshing});
    }
};

TEST_F(NavbarPages, TheLocationPanelShowsThePagesTitleAndTheMarkersStars) {
    auto* panel = world->CreateObject("Panel")->AddComponent<RecordingPanel>();
    navbar->_locationinfoPanel = panel;
    // The title is picked by the current page, so page 1 shows the second entry.
    navbar->titles = {"ui_navbar_cafe", "ui_navbar_orchard", "ui_navbar_arena"};
    Record("4_1").stars = {0, -1, 2};
    Root::ROOT_LocationMarker marker;
    marker.locations = {"4_workshop"};
    marker.locationPreviewSprite.texture = "art/workshop.png";
    marker.state = Root::ROOT_LocationMarker::State::Locked;
    snap->transitionSpeed = 100;
    snap->ChangePage(1);
    Step();
    navbar->SetLocationInfoPanel(&marker);
    // Without a marker the panel is still filled, with both star counts at zero.
    navbar->SetLocationInfoPanel(nullptr, {}, true);
    ASSERT_EQ(panel->calls.size(), 2u);
    const RecordingPanel::Call& withMarker = panel->calls[0];
    EXPECT_EQ(withMarker.title, "ui_navbar_orchard");
    EXPECT_EQ(withMarker.episode, "ep_1");
    EXPECT_EQ(withMarker.sprite, "art/workshop.png");
    EXPECT_EQ(withMarker.earned, 2);
    EXPECT_EQ(withMarker.available, 13 * 3);
    EXPECT_TRUE(withMarker.hideLocked);  // even for a locked location
    EXPECT_EQ(withMarker.page, 1);
    EXPECT_FALSE(withMarker.refreshing);
    EXPECT_EQ(panel->calls[1].earned, 0);
    EXPECT_EQ(panel->calls[1].available, 0);
}

// --- Clicks ---

class NavbarClicks : public NavbarFixture {
protected:
    void SetUp() override {
        NavbarFixture::SetUp();
        Build({{"ep_1", Ids("4_", 1, 4)}});
        Unlock("4_1");
        Unlock("4_2");
        // The current level is set before Refresh, so 4_2 is built with the look of the current
        // level.
        profile->SetCurrentLevelWithoutLogic("4_2");
        navbar->Refresh(false);
    }
};

TEST_F(NavbarClicks, AnUnlockedLevelSelectsItsMarkerAndOpensItsBriefing) {
    profile->SetCurrentDifficulty(Root::Difficulty::Hard);
    // The difficulty reaches the briefing from the profile at the time of the click; nothing is
    // rebuilt after it was set to Hard.
    Click("4_2");
    EXPECT_EQ(navbar->markersSelected, std::vector<std::string>{"4_2"});
    ASSERT_EQ(navbar->briefings.size(), 1u);
    EXPECT_EQ(navbar->briefings[0], std::make_pair(std::string("4_2"), Root::Difficulty::Hard));
    EXPECT_EQ(navbar->lockedMessages, 0);
}

TEST_F(NavbarClicks, ALockedLevelTellsWhyAndOpensNothing) {
    Click("4_3");
    EXPECT_EQ(navbar->lockedMessages, 1);
    EXPECT_TRUE(navbar->briefings.empty());
    EXPECT_TRUE(navbar->markersSelected.empty());
}

TEST_F(NavbarClicks, ADoubleClickOpensTheBriefingOnce) {
    auto* ui = world->CreateObject("UIManager")->AddComponent<Root::ROOT_UIManager>();
    auto* briefing = world->CreateObject("BriefingPopup")->AddComponent<Root::Popup>();
    ui->briefingPopup = briefing;
    // The fixture only records briefings, so this marks the popup as open the way a shown briefing
    // would. The bar's guard against a second click looks at that state.
    navbar->onBriefing = [briefing] { briefing->isOpen = true; };
    Click("4_1");
    Click("4_1");
    EXPECT_EQ(navbar->briefings.size(), 1u);
    // A locked level would normally add a message per click. While the briefing is open these
    // clicks are dropped as well, so the count stays at 0.
    Click("4_3");
    Click("4_3");
    EXPECT_EQ(navbar->lockedMessages, 0);
}

TEST_F(NavbarClicks, ClicksWaitWhileAScoreAnimationPlays) {
    // The animation plays on 4_1 but holds back clicks on other buttons too, so the bar has to
    // look at all of its buttons and not just the clicked one.
    Button("4_1")->PlayingScoreAnimaton(true);
    Click("4_2");
    Click("4_3");
    EXPECT_TRUE(navbar->briefings.empty());
    EXPECT_EQ(navbar->lockedMessages, 0);
    Button("4_1")->PlayingScoreAnimaton(false);
    // Clicks made while waiting are dropped, not queued: the one briefing counted below comes from
    // this click.
    Click("4_2");
    EXPECT_EQ(navbar->briefings.size(), 1u);
}

TEST_F(NavbarClicks, ARebuiltBarOpensTheBriefingOncePerClick) {
    navbar->Refresh(false);
    Step();
    Click("4_2");
    EXPECT_EQ(navbar->briefings.size(), 1u);
}

TEST_F(NavbarClicks, TheTemplateButtonShowsItsEarnedStarsAndItsLockedLook) {
    Record("4_1").stars = {1, -1, 0};
    Record("4_3").stars = {2, 2, 2};  // locked: no star shows
    // SetUp built the buttons before the stars were recorded, so they have to be built again to
    // show them.
    navbar->Refresh(false);
    struct Case {
        std::string level;
        std::vector<bool> stars;
        bool lock;
        Root::ButtonSkinType skin;
        float scale;
    };
    // The current level grows to 0.8 * 1.3 = 1.04 and a locked one shrinks to 0.8 / 1.3, about
    // 0.62. Star images follow which values are not -1, so {1, -1, 0} lights the first and the
    // third.
    const std::vector<Case> cases = {
        {"4_1", {true, false, true}, false, Root::ButtonSkinType::levelButtonUnlocked, 0.8f},
        {"4_2", {false, false, false}, false, Root::ButtonSkinType::levelButtonCurrent, 0.8f * 1.3f},
        {"4_3", {false, false, false}, true, Root::ButtonSkinType::levelButtonLocked, 0.8f / 1.3f},
    };
    for (const Case& c : cases) {
        // The cast also checks that the bar used the mechanic's own template, since a plain level
        // button would give null here.
        auto* button = dynamic_cast<Example::E_LevelButton*>(Button(c.level));
        ASSERT_NE(button, nullptr) << c.level;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(button->starImages[i]->GetGameObject().ActiveSelf(), c.stars[i]) << c.level << i;
        EXPECT_EQ(button->lockIcon->ActiveSelf(), c.lock) << c.level;
        EXPECT_EQ(dynamic_cast<Root::SkinableButton*>(button->_button.Get())->skinType, c.skin) << c.level;
        EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, c.scale) << c.level;
    }
}

// --- Faults ---

TEST_F(NavbarFixture, ALevelMissingFromTheSheetIsReportedAndGetsNoButton) {
    Build({{"ep_1", {"4_1", "4_2"}}});
    // The page lists a level the story sheet does not.
    sheet = std::make_unique<Root::NavbarSheet>(
        R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"], ["ch1", "ep_1", "4_1 4_9 4_2", "t"]]})", "Main/Navbars");
    hierarchy = std::make_unique<Root::ROOT_LevelsHierarchy>(*sheet, [](const std::string&) { return std::string("4_workshop"); });
    // The bar holds a plain pointer, so it has to be given the new hierarchy before Refresh reads
    // the pages through it.
    navbar->hierarchy = hierarchy.get();
    Unlock("4_1");
    Unlock("4_2");
    navbar->Refresh(false);
    EXPECT_TRUE(HasMessage(log, "Missing level 4_9 w MainSheet/Levels"));
    EXPECT_EQ(Button("4_9"), nullptr);
    EXPECT_THROW(navbar->GetLevelButton("4_9"), std::out_of_range);
    // The others are built as usual, with their places counted without it.
    ASSERT_NE(Button("4_2"), nullptr);
    EXPECT_EQ(Button("4_2")->_index, 1);
    Click("4_2");
    EXPECT_EQ(navbar->briefings.size(), 1u);
}

TEST_F(NavbarFixture, ALevelWithoutASavedRecordIsReportedAndItsButtonDoesNothing) {
    Build({{"ep_1", {"4_1", "4_2"}}});
    Unlock("4_1");
    Unlock("4_2");
    auto& records = profile->AllLevelsDatas();
    // The iterator must point at a record, because erasing end() is undefined; 4_2 therefore has
    // to be part of the story built above.
    records.erase(records.find("4_2"));
    navbar->Refresh(false);
    EXPECT_TRUE(HasMessage(log, "Missing level 4_2 w MainSheet/Levels"));
    Root::ROOT_LevelButton* button = Button("4_2");
    // Unlike a level the sheet does not know, this one does get a button, but its set-up stops
    // before the object is named or an action is bound.
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->GetGameObject().Name(), "LevelButton_4_2");
    button->_button->Press();
    button->_button->Press();
    EXPECT_TRUE(navbar->briefings.empty());
    EXPECT_EQ(navbar->lockedMessages, 0);
    Click("4_1");
    EXPECT_EQ(navbar->briefings.size(), 1u);
}

TEST_F(NavbarFixture, AMechanicWithoutALevelButtonTemplateIsReportedAndTheOthersStillBuild) {
    // 5_garage is played with a mechanic that hands out no level-button template.
    Build({{"ep_1", {"4_1", "4_2"}}, {"ep_1", {"5_1", "5_2"}, "5_garage", "TM"}});
    navbar->Refresh(false);
    // The message names the mechanic given to Build for the second pack.
    EXPECT_TRUE(HasMessage(log, "Mechanic: TM doesn't have LevelButton connected to UIManager!"));
    EXPECT_EQ(Button("5_1"), nullptr);
    EXPECT_EQ(Button("5_2"), nullptr);
    ASSERT_NE(Button("4_2"), nullptr);
    EXPECT_EQ(Button("4_2")->GetGameObject().Name(), "LevelButton_4_2");
    EXPECT_TRUE(navbar->ButtonsInitialized());
    // The page of 5_garage is still created, only without buttons, so the page numbers of later
    // packs would not shift.
    EXPECT_EQ(snap->PageCount(), 2);
}

TEST_F(NavbarFixture, ThePageOfALocationIsEmptyBeforeAnyPageIsBuilt) {
    Build({{"ep_1", {"4_1", "4_2"}}});
    // The answer comes from the pages that were built, not from the sheet, so it is empty until
    // the first Refresh.
    EXPECT_EQ(navbar->GetLocationNameFromPage(0), "");
    navbar->Refresh(false);
    EXPECT_EQ(navbar->GetLocationNameFromPage(0), "4_workshop");
}

TEST_F(NavbarFixture, UnlockingALevelWithoutAButtonLogsAndDoesNothing) {
    Build({{"ep_1", {"4_1", "4_2"}}}, {"4_3"});
    navbar->Refresh(false);
    navbar->UnlockLevel("4_3");
    EXPECT_TRUE(HasMessage(log, "Cant find 4_3 in buttons"));
    // 4_3 has a record but no button on any page. The flag has to stay false, so the unlock does
    // not count as played when nothing was shown.
    EXPECT_FALSE(Record("4_3").unlockAnimationPlayed);
}

}  // namespace
