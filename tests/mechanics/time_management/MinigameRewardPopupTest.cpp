/*
 * Opens the minigame reward popup over chosen premium balances and follows its label, coin
 * triggers and closing time. The balance passed in already contains the award, so the label starts
 * at balance minus earnings and climbs by a whole share per landing coin. Triggers are recorded
 * with their real time, because the game clock is stopped while the popup has to run and close.
 * Further cases go through the gameplay core, which must grant the currency before it opens the
 * popup, and through a popup with no currency resource behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupSoundFixture.h"
#include "engine/ui/Canvas.h"
#include "mechanics/time_management/guidance/TM_MinigameGameplayRewardPopup.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "progress/CurrencyFixture.h"
#include "ui/Text.h"

namespace {

using TimeManagement::TM_MinigameGameplayRewardPopup;

// Notes each trigger with the real time at which it was set, then passes it on, so the popup under
// test behaves as usual.
class RecordingRewardPopup : public TM_MinigameGameplayRewardPopup {
public:
    tmpopups::TriggerLog log;

protected:
    void Trigger(const std::string& trigger) override {
        log.sets.push_back({trigger, GetWorld().GetTime().RealTime()});
        TM_MinigameGameplayRewardPopup::Trigger(trigger);
    }
};

// The gameplay core that reaches the test's UI manager.
class RewardingCore : public TimeManagement::TM_GameplayCore {
public:
    TimeManagement::TM_UIManager* ui = nullptr;

protected:
    TimeManagement::TM_ShellScreens* Screens() const override { return ui; }
};

// The reward popup over a profile whose premium balance a case sets; the game clock stands
// still, as it does under an open popup.
class MinigameRewardPopupTest : public progress_test::CurrencyFixture {
protected:
    // The profile and resources are ready before the popup's Init, and one frame runs at normal
    // speed before the clock stops.
    void SetUp() override {
        CurrencyFixture::SetUp();
        UseSheets(0);
        StartProfile();
        resources->Init();
        engine::GameObject* object = world->CreateObject("MinigameRewardPopup", nullptr, true);
        object->AddComponent<engine::Canvas>();
        popup = object->AddComponent<RecordingRewardPopup>();
        popup->coinsLabel.Reset(world->CreateObject("CoinsLabel", object, true)->AddComponent<Root::Text>());
        popup->Init();
        world->Step(1.0f / 60.0f);
        // From here game time does not advance, so a close timer counted in game time would never
        // fire and the closing checks would fail.
        world->GetTime().SetTimeScale(0);
    }
    void StepSeconds(float seconds) {
        // Adding a half rounds to the nearest frame instead of cutting off: 1.7 s gives 102 frames
        // even if the float product lands just below it.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) world->Step(1.0f / 60.0f);
    }
    std::string Label() const { return popup->coinsLabel.Get()->text; }

    RecordingRewardPopup* popup = nullptr;
};

// One award and what it must show. labelStart is balanceAfter minus earned, and perStar is the
// whole-number share: 5 earned with 2 stars starts a balance of 12 at 7 and adds 2 per coin,
// dropping the remainder.
struct AwardCase {
    std::string name;
    int balanceAfter, earned, stars;
    int labelStart, perStar;
    std::vector<std::string> coins;
};

TEST_F(MinigameRewardPopupTest, TheLabelStartsBeforeTheAwardOneCoinFliesPerStarAndThePopupClosesItself) {
    const std::vector<AwardCase> cases = {
        {"two stars", 12, 5, 2, 7, 2, {"CollectCoin1", "CollectCoin2"}},
        {"three stars", 20, 9, 3, 11, 3, {"CollectCoin1", "CollectCoin2", "CollectCoin3"}},
        {"one star", 4, 4, 1, 0, 4, {"CollectCoin1"}},
        // Only three coins exist.
        {"five stars", 10, 10, 5, 0, 2, {"CollectCoin1", "CollectCoin2", "CollectCoin3"}},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetPremium(c.balanceAfter);
        // The same popup serves all cases, so triggers of the previous one must go before the
        // names are compared.
        popup->log.sets.clear();
        const double start = world->GetTime().RealTime();
        popup->Open(c.earned, c.stars);
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(Label(), std::to_string(c.labelStart));
        EXPECT_EQ(popup->_scorePerStar, c.perStar);
        EXPECT_EQ(popup->log.Names(), c.coins);
        for (const tmpopups::TriggerLog::Set& set : popup->log.sets) EXPECT_DOUBLE_EQ(set.at, start);
        // Brackets the close time: still open after 1.7 s, closed after 1.8 s.
        StepSeconds(1.7f);
        EXPECT_TRUE(popup->IsOpen());
        StepSeconds(0.1f);
        EXPECT_FALSE(popup->IsOpen());
        // The label ends on the new balance, whatever the per-star share dropped.
        EXPECT_EQ(Label(), std::to_string(c.balanceAfter));
    }
}

// With zero stars there is no share to divide and no coin to wait for, so the share stays 0 and
// the label shows the balance straight away.
TEST_F(MinigameRewardPopupTest, WithoutAStarThePopupClosesAtOnce) {
    SetPremium(12);
    popup->Open(0, 0);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(popup->log.sets.empty());
    EXPECT_EQ(popup->_scorePerStar, 0);
    EXPECT_EQ(Label(), "12");
}

TEST_F(MinigameRewardPopupTest, EachCoinLandingCountsAStarsShareUpToTheNewBalance) {
    SetPremium(12);
    popup->Open(5, 2);
    std::vector<std::string> shown;
    // Two more landings than stars: 7 + 2 = 9, then 11, then 13 is held at the balance of 12,
    // where a further call leaves it.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(tmpopups::Call(*popup->gameObject(), "IncrementCoinCountOnLabel"));
        shown.push_back(Label());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "11", "12", "12"}));
    EXPECT_EQ(popup->_premiumCurrencyCountOnLabel, 12);
}

TEST_F(MinigameRewardPopupTest, TheBackKeyLeavesItOpen) {
    SetPremium(12);
    popup->Open(5, 2);
    // Starts as true so that the false afterwards proves Escape wrote the answer.
    bool handled = true;
    popup->Escape(handled);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(MinigameRewardPopupTest, ASecondAwardWhileOneShowsGetsItsWholeTime) {
    SetPremium(12);
    popup->Open(5, 2);
    StepSeconds(1.0f);
    SetPremium(15);
    // The second award starts its label at 15 - 3 = 12. One second later 2 s have passed since the
    // first opening but only 1 s since this one, so the first timer must no longer count.
    popup->Open(3, 1);
    EXPECT_EQ(Label(), "12");
    // The first show's close time passes; the second keeps its 1.75 s.
    StepSeconds(1.0f);
    EXPECT_TRUE(popup->IsOpen());
    StepSeconds(0.8f);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Label(), "15");
}

TEST_F(MinigameRewardPopupTest, TheCoreGrantsTheCurrencyThenShowsItsPopup) {
    SetPremium(7);
    auto* ui = world->CreateObject("Mechanic_TM")->AddComponent<TimeManagement::TM_UIManager>();
    ui->minigameGameplayRewardPopup.Reset(popup);
    auto* core = world->CreateObject("Cafe")->AddComponent<RewardingCore>();
    core->ui = ui;
    // The label tells the order: granted first, the balance is 12 and the label starts at 12 - 5 =
    // 7. Opened before the grant, it would not start at 7.
    core->AddPremiumCurrency(5, 2);
    EXPECT_EQ(Premium(), 12);
    EXPECT_EQ(events, std::vector<std::string>{"premium earned 5 MinigameReward/Stars_Reached_2"});
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Label(), "7");
    EXPECT_EQ(popup->log.Names(), (std::vector<std::string>{"CollectCoin1", "CollectCoin2"}));
    // No popup configured: the currency is still granted.
    popup->Close(true);
    // The popup was closed just before, so finding it closed after the next award shows that the
    // core did not open it.
    ui->minigameGameplayRewardPopup.Reset(nullptr);
    core->AddPremiumCurrency(3, 1);
    EXPECT_EQ(Premium(), 15);
    EXPECT_FALSE(popup->IsOpen());
}

// Uses a bare world without profile or currency. The earnings alone then form the target: 6 for 3
// stars starts at 0, steps by 2 and ends at 6.
TEST(MinigameRewardPopupAlone, WithoutTheResourceTheLabelCountsUpFromZero) {
    engine::World world;
    auto* popup = world.CreateObject("MinigameRewardPopup")->AddComponent<TM_MinigameGameplayRewardPopup>();
    popup->coinsLabel.Reset(world.CreateObject("CoinsLabel", popup->gameObject(), true)->AddComponent<Root::Text>());
    popup->Open(6, 3);
    EXPECT_EQ(popup->coinsLabel.Get()->text, "0");
    popup->IncrementCoinCountOnLabel();
    EXPECT_EQ(popup->coinsLabel.Get()->text, "2");
    EXPECT_EQ(popup->TargetCount(), 6);
}

}  // namespace
