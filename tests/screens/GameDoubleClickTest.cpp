// Every button on the road through the game clicked twice in quick succession (two clicks four
// frames apart, as an impatient player does): each acts once, nothing is opened twice, and the
// progress won on the way is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameRoad.h"
#include "core/Reach.h"
#include "progress/ROOT_LevelData.h"
#include "ui/ROOT_LangManager.h"
#include "screens/HowToPlayPanel.h"
#include "ui/ConfirmationPopup.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_NavbarPopup.h"
#include "screens/ROOT_SettingsPopup.h"

namespace {

// Replays the usual road with GameRoad's helpers, but sends two clicks per button and then reads
// the counters that Boot() hooked to the hub. DoubleClick finds the screen point once and scripts
// both clicks there, so the second lands on whatever takes clicks at that point by then: the same
// button, a popup opening over it, or the screen below. The tests therefore look for three things:
// a counter that moved by more than one, a popup listed twice among the open ones, and a popup
// nobody asked for.
class GameDoubleClicks : public game_road::GameRoad {
protected:
    // How often the popup is listed among the open ones.
    int Listed(const Root::Popup* popup) const {
        // Counts by identity instead of asking IsOpen(), which would answer true for one opening
        // and for two alike. A popup pushed twice gives 2 here, one opened once gives 1, a closed
        // one 0.
        int n = 0;
        for (const Root::Popup* open : Ui().OpenedPopups()) n += open == popup;
        return n;
    }
    // Popups a second click opened on the screen after its button's.
    std::vector<std::string> strays_;
    Root::ROOT_LevelData* Record(const std::string& level) const { return Root::Reach<Root::ROOT_PlayerProfile>()->GetLevelData(level); }
};

// The counters run from Boot() through the whole test, so the expected totals add up: one start
// and one completion from the first level, then two of each once 4_1 is replayed.
TEST_F(GameDoubleClicks, EachButtonOnTheRoadActsOnceAndTheProgressStays) {
    // The helpers assert inside their own bodies, which ends only the helper. The wrapper ends the
    // test as well, so later steps never run from a screen that was not reached.
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu({}, 2));
    EXPECT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->SlotsNames(), std::vector<std::string>{"Mia"}) << "one profile";
    EXPECT_EQ(mainMenus_, 1);
    // The second click comes while the naming popup plays its closing: it reaches nothing on
    // the main menu under it.
    Steps(60);
    // Taken before the stray popups are closed, so the comparison below shows that closing them
    // did not switch the language.
    const std::string language = Root::Reach<Root::ROOT_LangManager>()->CurrentLanguage;
    // The names are only collected here and judged at the end of the test. Closing the popups lets
    // the road go on, so one stray does not hide what the later buttons do.
    for (Root::Popup* stray : Ui().CloseOpenPopups(false, false)) strays_.push_back(stray->GetGameObject().Name());
    ASSERT_TRUE(UntilTheCurtainIsUp());
    EXPECT_EQ(Root::Reach<Root::ROOT_LangManager>()->CurrentLanguage, language);

    ASSERT_NO_FATAL_FAILURE(ThroughTheFirstLevel({}, 2));
    EXPECT_EQ(levelStarts_, 1);
    EXPECT_EQ(levelCompletes_, 1);
    EXPECT_EQ(maps_, 1);
    ASSERT_NE(Record("4_1"), nullptr);
    EXPECT_TRUE(Record("4_1")->completed);

    auto* bar = PopupOf<Root::ROOT_NavbarPopup>(Ui().navbarPopup);
    ASSERT_NE(bar, nullptr);
    Root::Popup* briefing = Ui().briefingPopup.Get();
    ASSERT_NE(briefing, nullptr);
    ASSERT_NE(bar->FindLevelButton("4_2"), nullptr);
    ASSERT_TRUE(DoubleClick(&bar->FindLevelButton("4_2")->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    // StepUntil returns on the first frame the popup is open. The extra frames give the second
    // click time to show its effect before anything is counted.
    Steps(30);
    EXPECT_EQ(briefings_, 1);
    EXPECT_EQ(Listed(briefing), 1);
    ASSERT_TRUE(DoubleClick("BriefingCloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !briefing->IsOpen(); }));
    Steps(30);
    // Zero means that the second click neither left the briefing listed nor opened it again.
    EXPECT_EQ(Listed(briefing), 0);

    auto* settings = PopupOf<Root::ROOT_SettingsPopup>(Ui().settingsPopup);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(DoubleClick(world_->FindByName("MapRoot")->Find("MapMenu/SettingsButton")));
    ASSERT_TRUE(StepUntil([&] { return settings->IsOpen(); }));
    Steps(30);
    // Half open is the column the map's button shows. The panel button then leaves that state, and
    // how to play takes the place of the settings content inside the same popup, which is why it
    // is still listed once.
    EXPECT_TRUE(settings->IsHalfOpen());
    EXPECT_EQ(Listed(settings), 1);
    ASSERT_TRUE(DoubleClick("SettingsPanelButton"));
    Steps(30);
    EXPECT_FALSE(settings->IsHalfOpen());
    EXPECT_TRUE(settings->settingsContent->ActiveInHierarchy());
    ASSERT_TRUE(DoubleClick("HowToPlayButton"));
    Steps(30);
    EXPECT_TRUE(settings->howToPlayPanel->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(settings->settingsContent->ActiveInHierarchy());
    EXPECT_EQ(Listed(settings), 1);
    settings->Close();
    ASSERT_TRUE(StepUntil([&] { return !settings->IsOpen(); }));
    Steps(30);

    // The won level again, from its briefing: one start, its pause menu opened once and left.
    ASSERT_TRUE(DoubleClick(&bar->FindLevelButton("4_1")->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    Steps(30);
    // Still "4_1" from the first win. Without clearing it, the wait below would pass at once,
    // before the replay has started.
    playing_.clear();
    ASSERT_TRUE(DoubleClick("BriefingPlayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
    Steps(60);
    EXPECT_EQ(levelStarts_, 2);
    // Each tip blocks the HUD until it is tapped away, so the menu button could not be pressed
    // before this.
    ASSERT_TRUE(TapThroughTheTutorials());
    ASSERT_TRUE(DoubleClick("MenuButton"));
    ASSERT_TRUE(StepUntil([&] { return settings->IsOpen(); }));
    Steps(30);
    EXPECT_EQ(Listed(settings), 1);
    ASSERT_TRUE(DoubleClick("ContinueButton"));
    ASSERT_TRUE(StepUntil([&] { return !settings->IsOpen(); }));
    Steps(30);
    EXPECT_EQ(Ui().OpenedPopupsCount(), 0);

    const int maps = maps_;
    ASSERT_TRUE(DoubleClick("completeButton"));
    ASSERT_TRUE(StepUntil([&] { return Ui().summaryPopup->IsOpen(); }));
    Steps(600);
    EXPECT_EQ(levelCompletes_, 2);
    ASSERT_TRUE(DoubleClick("SummaryContinueButton"));
    ASSERT_TRUE(StepUntil([&] { return maps_ > maps; }));
    Steps(120);
    // The wait above ends at the first map load; the steps after it leave room for a second one to
    // be counted.
    EXPECT_EQ(maps_, maps + 1) << "one way back to the map";
    EXPECT_TRUE(Record("4_1")->completed);
    ASSERT_NE(Record("4_2"), nullptr);
    EXPECT_TRUE(Record("4_2")->unlocked);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(strays_.empty()) << "a click through a closing popup opened " << strays_.front();
}

// The map's own buttons and the pause menu's way back, each clicked twice quickly.
TEST_F(GameDoubleClicks, TheMapsButtonsAndThePauseMenusWayBackActOnce) {
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(ThroughTheFirstLevel());
    auto* bar = PopupOf<Root::ROOT_NavbarPopup>(Ui().navbarPopup);
    ASSERT_NE(bar, nullptr);
    const int page = bar->CurrentPage();
    ASSERT_TRUE(DoubleClick("NavbarNextPageButton"));
    Steps(120);
    const int last = static_cast<int>(bar->pages.size()) - 1;
    // Here both clicks count. From page 0 of four pages, min(2, 3) gives page 2; from page 0 of
    // two, min(2, 1) stops at page 1.
    EXPECT_EQ(bar->CurrentPage(), std::min(page + 2, last)) << "a page on per click, never past the last";

    Root::Popup* journal = Ui().storyJournalPopup.Get();
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(DoubleClick("StoryJournalButton"));
    ASSERT_TRUE(StepUntil([&] { return journal->IsOpen(); }));
    Steps(30);
    EXPECT_EQ(Listed(journal), 1);
    journal->Close();
    ASSERT_TRUE(StepUntil([&] { return !journal->IsOpen(); }));
    Steps(30);

    const int menus = mainMenus_;
    ASSERT_TRUE(DoubleClick(world_->FindByName("MapRoot")->Find("MapMenu/MainMenuButton")));
    ASSERT_TRUE(StepUntil([&] { return mainMenus_ > menus; }));
    ASSERT_TRUE(UntilTheCurtainIsUp());
    EXPECT_EQ(mainMenus_, menus + 1);
    int maps = maps_;
    ASSERT_TRUE(DoubleClick("PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return maps_ > maps; }));
    ASSERT_TRUE(UntilTheCurtainIsUp());
    EXPECT_EQ(maps_, maps + 1) << "a returning player's play leads to the map once";

    // Looked up again because the map has been left and entered anew since the bar was last
    // fetched.
    bar = PopupOf<Root::ROOT_NavbarPopup>(Ui().navbarPopup);
    Root::Popup* briefing = Ui().briefingPopup.Get();
    ASSERT_TRUE(bar && bar->FindLevelButton("4_1"));
    ASSERT_TRUE(Click(&bar->FindLevelButton("4_1")->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    Steps(30);
    playing_.clear();
    ASSERT_TRUE(Click("BriefingPlayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
    Steps(60);
    ASSERT_TRUE(TapThroughTheTutorials());
    ASSERT_TRUE(Click("MenuButton"));
    Steps(60);
    Root::Popup* confirmation = Ui().confirmationPopup.Get();
    ASSERT_TRUE(DoubleClick("BackToMapButton"));
    // The pointer is tested inside the wait, so a null popup fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(StepUntil([&] { return confirmation && confirmation->IsOpen(); }));
    Steps(30);
    EXPECT_EQ(Listed(confirmation), 1);
    // Taken again just before the confirmation, since the trip through the main menu has already
    // raised the count.
    maps = maps_;
    ASSERT_TRUE(DoubleClick("confirmButton"));
    ASSERT_TRUE(StepUntil([&] { return maps_ > maps; }));
    ASSERT_TRUE(UntilTheCurtainIsUp());
    EXPECT_EQ(maps_, maps + 1) << "one way back to the map";
    EXPECT_TRUE(Record("4_1")->completed) << "leaving a replay keeps the won level";
}

}  // namespace
