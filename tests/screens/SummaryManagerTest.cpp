// The summary manager fills the popup from a level's rewards, opens it and leaves the level
// through continue or replay.
#include <algorithm>
#include <iterator>
#include <memory>

#include "SummaryTestSupport.h"
#include "story/ROOT_Timeline.h"
#include "screens/RewardPlaceHolder.h"
#include "ui/LevelRewardUIData.h"
#include "ui/RewardAction.h"

namespace {

using Root::LevelRewardData;
using summarytest::SummaryFixture;

// Watches the flights the manager starts instead of flying them.
class FlightWatchingManager : public Root::ROOT_SummaryManager {
public:
    std::vector<RewardFlight> flights;
    using ROOT_SummaryManager::RetrieveRewardAction;

protected:
    void StartRewardFlight(const RewardFlight& flight) override { flights.push_back(flight); }
};

class SummaryManagerTest : public SummaryFixture {
protected:
    void Show(const LevelRewardData& data) {
        manager_->ShowSummaryPopup(data);
        Steps(1);
    }
};

struct StarsCase {
    const char* pattern;  // E earned before, N newly earned, - not earned
    int diamonds;
    const char* animating;  // which stars play their full fill
};

TEST_F(SummaryManagerTest, EachMainRewardPreparesItsStarWithThresholdAndFillAndCountsNewDiamonds) {
    for (const StarsCase& c : {StarsCase{"NN-", 2, "110"}, StarsCase{"ENN", 2, "111"}, StarsCase{"---", 0, "000"},
                               StarsCase{"E", 0, "100"}, StarsCase{"NNN", 3, "111"}}) {
        SCOPED_TRACE(c.pattern);
        LevelRewardData data;
        data.MainRewards = Stars(c.pattern);
        Show(data);
        EXPECT_EQ(manager_->DiamondsToAnimateOnPopup(), c.diamonds);
        EXPECT_EQ(popup_->_diamondsToAnimate, c.diamonds);
        const size_t prepared = data.MainRewards.size();
        // A lone star is no rung of a ladder: its plate stays hidden.
        const bool plates = prepared > 1;
        for (size_t i = 0; i < prepared; ++i) {
            Root::SummaryStar* star = Star(static_cast<int>(i));
            EXPECT_EQ(star->CanAnimate, c.animating[i] == '1') << "star " << i;
            EXPECT_TRUE(star->DiamonMarker()->ActiveSelf());
            EXPECT_EQ(star->_threshold->ActiveSelf(), plates);
            EXPECT_EQ(star->TresholdText()->text, plates ? std::to_string(levelManager_.gameplay.thresholds[i]) : "");
        }
    }
    EXPECT_EQ(levelManager_.seenMarks, 5) << "every show marks the main gameplay's summary as seen";
}

struct PlatesCase {
    const char* name;
    int thresholds[3];
    bool gameplay;
    bool shown;
};

TEST_F(SummaryManagerTest, ThePlatesShowTheThresholdsOnlyWhenTheyAreALadderOfScores) {
    for (const PlatesCase& c : {PlatesCase{"rising", {400, 500, 600}, true, true}, PlatesCase{"level", {100, 100, 100}, true, true},
                                // The template's own: the first at 0, the others the minigame defaults.
                                PlatesCase{"template", {0, 2, 3}, true, false}, PlatesCase{"falling", {300, 200, 100}, true, false},
                                PlatesCase{"negative", {-5, 10, 20}, true, false}, PlatesCase{"no gameplay", {400, 500, 600}, false, false}}) {
        SCOPED_TRACE(c.name);
        levelManager_.hasGameplay = c.gameplay;
        std::copy(std::begin(c.thresholds), std::end(c.thresholds), levelManager_.gameplay.thresholds);
        LevelRewardData data(100);
        data.MainRewards = Stars("EEE");
        Show(data);
        for (int i = 0; i < 3; ++i) {
            Root::SummaryStar* star = Star(i);
            EXPECT_EQ(star->_threshold->ActiveSelf(), c.shown) << "star " << i;
            EXPECT_EQ(star->TresholdText()->text, c.shown ? std::to_string(c.thresholds[i]) : "") << "star " << i;
            // The star itself is prepared either way.
            EXPECT_TRUE(star->DiamonMarker()->ActiveSelf());
            EXPECT_TRUE(star->CanAnimate);
        }
    }
}

// A level that gives one star (a won duel, a finished merge board) earns it by its end, not by
// a score: its plate would print a minigame default beside the score. Two stars make a ladder.
TEST_F(SummaryManagerTest, ALoneStarShowsNoPlateAndTwoStarsShowTheirThresholds) {
    levelManager_.gameplay.thresholds[0] = 1;
    levelManager_.gameplay.thresholds[1] = 2;
    levelManager_.gameplay.thresholds[2] = 3;
    for (const auto& [pattern, shown] : {std::pair{"E", false}, std::pair{"E-", true}}) {
        SCOPED_TRACE(pattern);
        LevelRewardData data(3);
        data.MainRewards = Stars(pattern);
        Show(data);
        for (size_t i = 0; i < data.MainRewards.size(); ++i) {
            EXPECT_EQ(Star(static_cast<int>(i))->_threshold->ActiveSelf(), shown) << "star " << i;
            EXPECT_EQ(Star(static_cast<int>(i))->TresholdText()->text, shown ? std::to_string(i + 1) : "") << "star " << i;
        }
    }
}

TEST_F(SummaryManagerTest, MoreMainRewardsThanStarsReportsTheMissingStarAndPreparesTheRest) {
    LevelRewardData data(40);
    data.MainRewards = Stars("NNNN");
    Show(data);
    EXPECT_EQ(ErrorsWith("Couln't get star by index - 3. This should not happend."), 1u);
    EXPECT_EQ(manager_->DiamondsToAnimateOnPopup(), 3);
    EXPECT_EQ(popup_->_scoreCount->text, "40");
    EXPECT_TRUE(popup_->IsOpen());
}

TEST_F(SummaryManagerTest, TheScorePanelShowsOnlyAPositiveScore) {
    struct Case {
        int score;
        bool shown;
        const char* text;
    };
    for (const Case& c : {Case{0, false, "0"}, Case{1, true, "1"}, Case{2500, true, "2500"}}) {
        Show(LevelRewardData(c.score));
        EXPECT_EQ(popup_->ScorePanelShown(), c.shown) << c.score;
        EXPECT_EQ(popup_->_scoreCount->text, c.text);
    }
}

TEST_F(SummaryManagerTest, TheLabelStartsBelowTheBalanceByTheGatheredCoinsAndRisesOnePerDrop) {
    // No resources manager: the balance reads 0.
    LevelRewardData data;
    data.MainRewards = Stars("NN-");
    data.CoinsGathered = 2;
    Show(data);
    EXPECT_TRUE(label_->gameObject()->ActiveSelf());
    EXPECT_EQ(label_->currencyCount->text, "-2");
    popup_->OnSingleDiamondEarnedAnimationEnd();
    EXPECT_EQ(label_->currencyCount->text, "-1");
    popup_->OnSingleDiamondEarnedAnimationEnd();
    EXPECT_EQ(popup_->PremiumCurrencyLabelCount(), 0);
    EXPECT_EQ(label_->currencyCount->text, "0");
}

TEST_F(SummaryManagerTest, TheMainAnimationsEndTriggersLevelCompleteOnlyWhileOpen) {
    Show(LevelRewardData(10));
    popup_->triggers.clear();
    popup_->OnMainAnimationEnd();
    EXPECT_EQ(popup_->Names(), std::vector<std::string>{"LevelComplete"});
    popup_->Close(true);
    popup_->triggers.clear();
    popup_->OnMainAnimationEnd();
    EXPECT_TRUE(popup_->triggers.empty());
}

TEST_F(SummaryManagerTest, ASummaryWithoutRewardsOpensAndItsContinueLeavesTheLevel) {
    Show(LevelRewardData{});
    EXPECT_TRUE(popup_->IsOpen());
    EXPECT_FALSE(popup_->BonusRewardsParent()->ActiveSelf());
    EXPECT_FALSE(popup_->AdditionalRewardsParent()->ActiveSelf());
    EXPECT_FALSE(popup_->ScorePanelShown());
    EXPECT_EQ(manager_->DiamondsToAnimateOnPopup(), 0);
    continue_->Press();
    StepSeconds(0.6f);
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_EQ(launcher_->calls, std::vector<std::string>{"OnTransition"});
}

// An outro ends on a sheet fade-out, which locks the black curtain; the summary is shown
// over the level instead, so the curtain goes at once.
TEST_F(SummaryManagerTest, TheSummaryLiftsACurtainAnOutroLeftLocked) {
    ui_->SheetFadeOut(0);
    ASSERT_TRUE(ui_->curtainShown);
    ASSERT_TRUE(ui_->CurtainLocked());
    Show(LevelRewardData(3));
    EXPECT_FALSE(ui_->curtainShown);
    EXPECT_FALSE(ui_->CurtainLocked());
    EXPECT_FLOAT_EQ(ui_->curtainOpacity, 0);
    EXPECT_TRUE(popup_->IsOpen());
}

struct ClicksCase {
    const char* name;
    std::vector<char> clicks;  // c continue, r replay; all inside the fade
    std::vector<std::string> launcher;
    std::vector<std::string> app;
};

// The fault this mends: a second click during the fade started a second leave, which closed
// the popup and moved the level on again.
TEST_F(SummaryManagerTest, OnlyTheFirstClickOfAShowLeavesAndOnlyAfterTheFade) {
    const std::vector<ClicksCase> cases = {
        {"continue twice", {'c', 'c'}, {"OnTransition"}, {}},
        {"replay twice", {'r', 'r'}, {}, {"ReplayContent"}},
        {"continue, then replay", {'c', 'r'}, {"OnTransition"}, {}},
        {"replay, then continue", {'r', 'c'}, {}, {"ReplayContent"}},
    };
    for (const ClicksCase& c : cases) {
        SCOPED_TRACE(c.name);
        launcher_->calls.clear();
        app_->calls.clear();
        int closed = 0;
        const engine::Subscription sub = hub_->SummaryPopupClosed.Add([&closed] { ++closed; });
        Root::ROOT_Timeline::ThemeChanged() = true;
        Show(LevelRewardData(5));
        // The open popup holds the game clock; the fade's wait runs in real time regardless.
        StopGameClock();
        for (char click : c.clicks) {
            (click == 'c' ? static_cast<Root::Button*>(continue_) : replay_)->Press();
            Steps(3);
        }
        EXPECT_TRUE(popup_->IsOpen()) << "closed before the fade ended";
        EXPECT_TRUE(launcher_->calls.empty());
        EXPECT_NEAR(ui_->curtainOpacity, 1.0f, 0.3f) << "the screen fades out";
        StepSeconds(0.5f);
        EXPECT_FALSE(popup_->IsOpen());
        EXPECT_EQ(launcher_->calls, c.launcher);
        EXPECT_EQ(app_->calls, c.app);
        EXPECT_EQ(closed, 1);
        // Only continue lets the next script apply the theme again.
        EXPECT_EQ(Root::ROOT_Timeline::ThemeChanged(), c.clicks[0] != 'c');
        hub_->SummaryPopupClosed.Remove(sub);
        world_.GetTime().SetTimeScale(1);
    }
}

TEST_F(SummaryManagerTest, ShowingTheSummaryAgainLeavesOneHandlerPerButton) {
    Show(LevelRewardData(5));
    Show(LevelRewardData(6));
    replay_->Press();
    StepSeconds(0.6f);
    EXPECT_EQ(app_->calls, std::vector<std::string>{"ReplayContent"});
    // The next show takes clicks again.
    Show(LevelRewardData(7));
    continue_->Press();
    StepSeconds(0.6f);
    EXPECT_EQ(launcher_->calls, std::vector<std::string>{"OnTransition"});
    EXPECT_EQ(app_->calls.size(), 1u);
}

TEST_F(SummaryManagerTest, TheStarSpriteFollowsTheDifficultyOnlyWhenTheSkinHasOne) {
    // The UI manager here has no skin registry: the star keeps its authored picture.
    Star(0)->icon->sprite.texture = "art/ui/summary/star_fill.png";
    levelManager_.gameplay.difficulty = Root::Difficulty::Hard;
    LevelRewardData data;
    data.MainRewards = Stars("N");
    Show(data);
    EXPECT_EQ(Star(0)->icon->sprite.texture, "art/ui/summary/star_fill.png");
    EXPECT_EQ(Star(0)->icon->type, engine::Image::Type::Filled);
    EXPECT_EQ(Star(0)->icon->fillMethod, engine::Image::FillMethod::Vertical);
}

class SummaryRewardActionTest : public SummaryFixture {
protected:
    void SetUp() override {
        SummaryFixture::SetUp();
        watcher_ = world_.CreateObject("WatchingManager")->AddComponent<FlightWatchingManager>();
        watcher_->flyingRewardTemplate.Reset(Ui("FlyingReward", nullptr));
        placeholder_ = Ui("CritterReward", nullptr)->AddComponent<Root::RewardPlaceHolder>();
        placeholder_->GetGameObject().GetTransform().SetPosition({3, -2, 0});
    }
    static Root::LevelRewardUIData UiData(Root::RewardAction::ActionType type, const std::string& parameter) {
        Root::LevelRewardUIData data("CritterReward");
        data._id = "Critter";
        data._rewardAction._actionType = type;
        data._rewardAction._parameter = parameter;
        return data;
    }
    FlightWatchingManager* watcher_ = nullptr;
    Root::RewardPlaceHolder* placeholder_ = nullptr;
};

TEST_F(SummaryRewardActionTest, OnlyAFlyToCurrencyRewardGetsAnActionAndAMissingOneIsReported) {
    using Type = Root::RewardAction::ActionType;
    const auto none = watcher_->RetrieveRewardAction(UiData(Type::None, ""), *placeholder_, 2);
    EXPECT_FALSE(none);
    EXPECT_EQ(WarningsWith("Trying to retrieve reward action from unknown RewardAction of Critter reward UI Data!"), 1u);
    const auto fly = watcher_->RetrieveRewardAction(UiData(Type::FlyToCurrencyCanvas, "premium_currency"), *placeholder_, 3);
    ASSERT_TRUE(fly);
    EXPECT_EQ(WarningsWith("unknown RewardAction"), 1u);
    EXPECT_TRUE(watcher_->flights.empty()) << "prepared, not flown, until the popup's action pass runs it";
    // The start is fixed when prepared, not when run.
    placeholder_->GetGameObject().GetTransform().SetPosition({9, 9, 0});
    fly();
    ASSERT_EQ(watcher_->flights.size(), 1u);
    const Root::ROOT_SummaryManager::RewardFlight& flight = watcher_->flights[0];
    EXPECT_EQ(flight.count, 3);
    EXPECT_FLOAT_EQ(flight.spacing, 0.5f);
    EXPECT_FLOAT_EQ(flight.from.x, 3);
    EXPECT_FLOAT_EQ(flight.from.y, -2);
    EXPECT_EQ(flight.flyingTemplate.Get(), watcher_->flyingRewardTemplate.Get());
    EXPECT_TRUE(flight.onArrive) << "each arrival makes the counter pop";
}

}  // namespace
