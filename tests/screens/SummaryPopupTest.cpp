// The summary popup's receivers, the routines they start and its buttons.
#include "SummaryTestSupport.h"
#include "ui/InputManager.h"
#include "ui/ROOT_LangManager.h"

namespace {

using Root::LevelRewardEntity;
using summarytest::SummaryFixture;

// Drives the summary popup directly, with no manager in between: each test opens it, calls by hand
// the receivers that animation events would call, and compares the recorded trigger names, in
// order, with a list. Triggers pile up in the popup's log until it is cleared, so a test that
// opens several times relies on the clearing in Open. Star marks and the fill list are state on
// the popup that the fill receivers read, so they are set before the receiver runs. Timed routines
// are stepped with the game clock stopped, which shows that they run in real time.
class SummaryPopupTest : public SummaryFixture {
protected:
    // Open as the manager opens it, with drops wanted and both animation actions counted.
    void Open(int diamonds) {
        // Opening without clips sets "Comet" at once, so the log is cleared afterwards and holds
        // only what the receivers add. The counters are not reset here and add up over several
        // opens in one test.
        popup_->Open(diamonds, [this] { ++singleEnds_; }, [this] { ++mainEnds_; });
        popup_->triggers.clear();
    }
    int singleEnds_ = 0, mainEnds_ = 0;
};

struct DropCase {
    int wanted;
    std::vector<std::string> drops;
};

// The drop follows its own clock: the open popup stops the game clock, and the drop used to
// stop with it.
TEST_F(SummaryPopupTest, TheDiamondDropSetsAtMostFiveCoinTriggersInOrderTheDelayApartWhileTheGameClockStands) {
    const std::vector<std::string> all{"CoinStar1", "CoinStar2", "CoinStar3", "CoinCritter", "CoinDiamond"};
    for (const DropCase& c : {DropCase{0, {}}, DropCase{1, {"CoinStar1"}},
                              DropCase{3, {"CoinStar1", "CoinStar2", "CoinStar3"}}, DropCase{5, all}, DropCase{7, all}}) {
        SCOPED_TRACE(c.wanted);
        Open(c.wanted);
        StopGameClock();
        popup_->AnimateDiamonds(0.25f);
        // Five drops span four gaps of 0.25 s, 1 s in all, so two seconds leave time for an
        // unwanted sixth to show itself.
        StepSeconds(2);
        EXPECT_EQ(popup_->Names(), c.drops);
        // Starts at 1 so that runs of no drop or one drop compare nothing. The tolerance is 0.025
        // s, a frame and a half at 60 frames a second, since a drop can only land on a frame.
        for (size_t i = 1; i < popup_->triggers.size(); ++i)
            EXPECT_NEAR(popup_->triggers[i].at - popup_->triggers[i - 1].at, 0.25, 1.5 / 60);
        popup_->Close(true);
        world_.GetTime().SetTimeScale(1);
    }
}

TEST_F(SummaryPopupTest, EachDropsEndRunsTheManagersActionAndTheMainEndRunsItsOwn) {
    Open(2);
    popup_->OnSingleDiamondEarnedAnimationEnd();
    popup_->OnSingleDiamondEarnedAnimationEnd();
    popup_->OnMainAnimationEnd();
    EXPECT_EQ(singleEnds_, 2);
    EXPECT_EQ(mainEnds_, 1);
    // A popup opened without actions ignores both ends.
    popup_->Open();
    // Cleared by hand so that the state without actions is certain, whatever the open without
    // arguments leaves in the fields.
    popup_->_onSingleDiamondAnimationEnd = nullptr;
    popup_->_onMainAnimationEnd = nullptr;
    popup_->OnSingleDiamondEarnedAnimationEnd();
    popup_->OnMainAnimationEnd();
    EXPECT_EQ(singleEnds_, 2);
}

struct FillCase {
    const char* name;
    bool canAnimate;
    std::vector<std::string> fillTriggers;
    std::vector<std::string> expected;
};

// An earned star does not consult the list: the first case lists only the 0 entry and still gets
// the full fill. An unearned star counts as progress 0, so an entry of 30 is out of its reach and
// nothing is set.
TEST_F(SummaryPopupTest, AFillReceiverPlaysTheFullFillOfAnEarnedStarElseItsZeroPercentEntry) {
    const std::vector<FillCase> cases = {
        {"earned", true, {"Star1_fill_0"}, {"Star1_fill_full"}},
        {"unearned, 0 and 50 listed", false, {"Star1_fill_0", "Star1_fill_50"}, {"Star1_fill_0"}},
        {"unearned, nothing listed", false, {}, {}},
        {"unearned, only other stars listed", false, {"Star2_fill_0", "Star3_fill_0"}, {}},
        {"unearned, only above 0 listed", false, {"Star1_fill_30"}, {}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(0);
        Star(0)->CanAnimate = c.canAnimate;
        popup_->fillTriggers = c.fillTriggers;
        popup_->AnimateFillStar1();
        EXPECT_EQ(popup_->Names(), c.expected);
    }
    // Stars 2 and 3 answer with their own names.
    Open(0);
    Star(1)->CanAnimate = true;
    Star(2)->CanAnimate = false;
    popup_->fillTriggers = {"Star3_fill_0"};
    popup_->AnimateFillStar2();
    popup_->AnimateFillStar3();
    EXPECT_EQ(popup_->Names(), (std::vector<std::string>{"Star2_fill_full", "Star3_fill_0"}));
}

// The stars as the manager sets them up for a level: an earned one fills full, one not
// earned shows its empty fill, and a star set up again after a replay drops the old mark.
TEST_F(SummaryPopupTest, AStarSetUpAsEarnedFillsFullAndOneNotEarnedStaysEmpty) {
    // The missed entity keeps its default, which has to be not earned for star 3 to take its empty
    // fill.
    LevelRewardEntity earned, missed;
    earned.IsEarned = true;
    Open(0);
    popup_->fillTriggers = {"Star1_fill_0", "Star2_fill_0", "Star3_fill_0"};
    popup_->InitStarAt(0, earned);
    popup_->InitStarAt(1, earned);
    popup_->InitStarAt(2, missed);
    popup_->AnimateFillStar1();
    popup_->AnimateFillStar2();
    popup_->AnimateFillStar3();
    EXPECT_EQ(popup_->Names(), (std::vector<std::string>{"Star1_fill_full", "Star2_fill_full", "Star3_fill_0"}));
    // Star 1 still carries its earned mark here; only the set-up with the missed reward takes it
    // off. The fill list stays as assigned above.
    Open(0);
    popup_->InitStarAt(0, missed);
    popup_->AnimateFillStar1();
    EXPECT_EQ(popup_->Names(), (std::vector<std::string>{"Star1_fill_0"}));
}

TEST_F(SummaryPopupTest, ThePartialFillTriggerIsTheLastListedEntryThatTheProgressReaches) {
    struct Case {
        std::vector<std::string> list;
        float progress;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{"Star1_fill_0", "Star1_fill_50", "Star1_fill_100"}, 0.6f, "Star1_fill_50"},
        {{"Star1_fill_0", "Star1_fill_50", "Star1_fill_100"}, 1.0f, "Star1_fill_100"},
        {{"Star1_fill_50", "Star1_fill_0"}, 0.6f, "Star1_fill_0"},  // list order, not size
        {{"Star1_fill_x"}, 0.0f, "Star1_fill_x"},                   // an unreadable percentage is 0
        {{"Star2_fill_0", "Star1_fill_20"}, 0.1f, ""},
        {{"Broken", "Star1_fill_0"}, 0.5f, ""},  // an entry without "_" ends the walk
    };
    for (const Case& c : cases) {
        popup_->fillTriggers = c.list;
        EXPECT_EQ(popup_->GetTriggerForProgress("Star1", c.progress), c.expected) << c.list.front() << " " << c.progress;
    }
}

// Every star earned gives Characters3 for a row of one, two or three. Otherwise the unbroken run
// from the first star counts: "EN-" gives Characters2, while "-E-" has no run and gives no pose.
// Four stars give none either.
TEST_F(SummaryPopupTest, TheCharactersPoseFollowsHowManyStarsWereEarnedInOrder) {
    struct Case {
        const char* pattern;
        const char* pose;
    };
    for (const Case& c : {Case{"E", "Characters3"}, Case{"N-", "Characters1"}, Case{"EN", "Characters3"},
                          Case{"E--", "Characters1"}, Case{"EN-", "Characters2"}, Case{"NNN", "Characters3"},
                          Case{"---", ""}, Case{"", ""}, Case{"-E-", ""}, Case{"EEEE", ""}, Case{"-", ""}}) {
        EXPECT_EQ(Root::ROOT_SummaryPopup::CharactersPose(Stars(c.pattern)), c.pose) << c.pattern;
    }
}

TEST_F(SummaryPopupTest, TheShowStarsReceiverShowsEveryStarWidget) {
    Open(0);
    popup_->ShowStars();
    EXPECT_EQ(popup_->Names(), (std::vector<std::string>{"Star1_show", "Star2_show", "Star3_show"}));
}

TEST_F(SummaryPopupTest, OpeningShowsTheWinFramesOnlyWhenAStarWasReachedAndFinishesOpeningAtOnceWithoutClips) {
    for (int reached : {0, 1, 3}) {
        levelManager_.gameplay.stars = reached;
        // Cleared before opening, unlike in the Open helper, because the trigger set by the
        // opening itself is what is checked.
        popup_->triggers.clear();
        popup_->Open(0, nullptr, nullptr);
        for (const auto& frame : popup_->_winFrames) EXPECT_EQ(frame->ActiveSelf(), reached > 0) << reached;
        // No clip to end the opening: it ends at once, with "Comet".
        EXPECT_EQ(popup_->Names(), std::vector<std::string>{"Comet"});
        popup_->Close(true);
    }
    // The star count is still 3 from the last round, so the missing gameplay alone hides the
    // frames.
    levelManager_.hasGameplay = false;
    popup_->Open(0, nullptr, nullptr);
    for (const auto& frame : popup_->_winFrames) EXPECT_FALSE(frame->ActiveSelf());
}

TEST_F(SummaryPopupTest, TheCanvasComesBackAFifthOfASecondAfterOpeningUnlessClosedMeanwhile) {
    StopGameClock();
    Open(0);
    engine::Canvas* canvas = popup_->PopupCanvas();
    EXPECT_FALSE(canvas->Enabled());
    StepSeconds(0.1f);
    EXPECT_FALSE(canvas->Enabled());
    StepSeconds(0.15f);
    EXPECT_TRUE(canvas->Enabled());
    // Opening again hides the canvas and starts a new wait. Closing has to end that wait, or the
    // canvas of a closed popup would come back 0.2 s later.
    Open(0);
    popup_->Close(true);
    StepSeconds(0.3f);
    EXPECT_FALSE(canvas->Enabled());
}

TEST_F(SummaryPopupTest, ClosingRaisesSummaryPopupClosedOnceAndOnlyForAnOpenPopup) {
    int closed = 0;
    hub_->SummaryPopupClosed.Add([&closed] { ++closed; });
    popup_->Close();
    EXPECT_EQ(closed, 0);
    Open(0);
    // No frame is stepped between the calls: without clips the first close finishes at once, and
    // the second finds the popup closed and raises nothing.
    popup_->Close();
    popup_->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup_->IsOpen());
}

TEST_F(SummaryPopupTest, TheBackKeyActsAsContinueOnlyWhileContinueIsShown) {
    int continues = 0;
    popup_->ActivateContinueButton([&continues] { ++continues; });
    Open(0);
    bool handled = false;
    popup_->Escape(handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(continues, 1);
    continue_->gameObject()->SetActive(false);
    // Preset to true to prove that Escape writes false itself when continue is hidden, rather than
    // leaving the value alone.
    handled = true;
    popup_->Escape(handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(continues, 1);
}

TEST_F(SummaryPopupTest, EachButtonRunsOnlyItsLatestHandler) {
    std::vector<std::string> runs;
    popup_->ActivateContinueButton([&runs] { runs.push_back("continue 1"); });
    popup_->ActivateContinueButton([&runs] { runs.push_back("continue 2"); });
    popup_->ActivateReplayButton([&runs] { runs.push_back("replay 1"); });
    EXPECT_EQ(replay_->skinType, Root::ButtonSkinType::cancel);
    popup_->ActivateReplayButton([&runs] { runs.push_back("replay 2"); });
    continue_->Press();
    replay_->Press();
    EXPECT_EQ(runs, (std::vector<std::string>{"continue 2", "replay 2"}));
    // The double-coins offer takes the replay button's place.
    popup_->ActivateAdButton([&runs] { runs.push_back("ad"); });
    // Ad and replay share one button, so a leftover replay handler would make this press add two
    // runs and the total four.
    replay_->Press();
    EXPECT_EQ(runs.back(), "ad");
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_EQ(replay_->skinType, Root::ButtonSkinType::F2PDoubleCoins);
    EXPECT_EQ(replay_->text->text, Root::ROOT_LangManager::Translate("ui_2xCoins"));
}

// Valid indexes are 0 to 2. Both 3 and -1 are reported, once each, and leave the list at its one
// earned star.
TEST_F(SummaryPopupTest, AStarIndexOffTheRowIsReportedAndAnEarnedStarIsListedToAnimate) {
    const LevelRewardEntity earned = Reward("SummaryStar", true, false);
    popup_->InitStarAt(1, earned);
    popup_->InitStarAt(0, Reward("SummaryStar", false, false));
    ASSERT_EQ(popup_->_starsToAnimate.size(), 1u);
    EXPECT_EQ(popup_->_starsToAnimate[0].Get(), Star(1));
    EXPECT_EQ(ErrorsWith("Index out of range of stars"), 0u);
    popup_->InitStarAt(3, earned);
    popup_->InitStarAt(-1, earned);
    EXPECT_EQ(ErrorsWith("Index out of range of stars. Please check if ammount of main rewards and summary stars are equal!"),
              2u);
    EXPECT_EQ(popup_->_starsToAnimate.size(), 1u);
    popup_->RefreshStarsToAnimate();
    EXPECT_TRUE(popup_->_starsToAnimate.empty());
}

// Each flag is first put in the opposite state, so every expectation proves a change made by Init,
// including that it activates a hidden star.
TEST_F(SummaryPopupTest, AStarsResetHidesItsMarkerAndThresholdAndStopsItsFullFill) {
    Root::SummaryStar* star = Star(0);
    star->ToggleDiamonMarker(true);
    star->ToggleThreshold(true);
    star->ToggleAnimationAbility(true);
    star->gameObject()->SetActive(false);
    star->Init();
    EXPECT_TRUE(star->gameObject()->ActiveSelf());
    EXPECT_FALSE(star->DiamonMarker()->ActiveSelf());
    EXPECT_FALSE(star->_threshold->ActiveSelf());
    EXPECT_FALSE(star->CanAnimate);
}

// Checked at 0.9 s and 1.1 s, either side of the one-second wait. With the score panel hidden the
// end action is dropped, not delayed.
TEST_F(SummaryPopupTest, TheVirtualCurrencyStepEndsAfterASecondAndRunsItsEndOnlyWithTheScoreShown) {
    StopGameClock();
    for (bool scoreShown : {true, false}) {
        popup_->ToggleScorePanel(scoreShown);
        int ends = 0;
        popup_->AnimateVirtualCurrency([&ends] { ++ends; });
        StepSeconds(0.9f);
        EXPECT_EQ(ends, 0);
        StepSeconds(0.2f);
        EXPECT_EQ(ends, scoreShown ? 1 : 0) << scoreShown;
    }
}

TEST_F(SummaryPopupTest, ConfirmationReturnsToTheMapAndCloses) {
    Open(0);
    // Both effects are checked without stepping a frame, so the map request and the close happen
    // within this call.
    popup_->Confirmation();
    EXPECT_EQ(app_->calls, std::vector<std::string>{"LoadMap"});
    EXPECT_FALSE(popup_->IsOpen());
}

}  // namespace
