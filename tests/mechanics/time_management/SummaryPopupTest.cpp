/*
 * Checks the summary popup's coin drops, flourishes, sounds and coin label in a small game world.
 * A recording subclass notes each trigger with its real time before passing it on, and the fixture
 * puts that popup on a canvas, connects a fake level to the mechanic and stops the game clock. The
 * coin tests set the earned rewards on the level, start the routine directly or by name and step
 * time. The others call the clip hooks and read the log, the sound count or the label. One log
 * serves a whole test, so loops that expect triggers clear it for each case.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PopupSoundFixture.h"
#include "engine/ui/Canvas.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/guidance/TM_SummaryPopup.h"
#include "support/FakeLevelManager.h"
#include "support/GameplayWorld.h"
#include "ui/Text.h"

namespace {

using Root::UISoundMarker;
using TimeManagement::TM_SummaryPopup;

// Overriding the virtual Trigger catches the calls the popup makes itself, and the base call
// afterwards keeps its normal behaviour.
class RecordingTMSummary : public TM_SummaryPopup {
public:
    tmpopups::TriggerLog log;

protected:
    void Trigger(const std::string& trigger) override {
        // Game time is stopped during the tests and would give each drop the same stamp, so real
        // time is noted.
        log.sets.push_back({trigger, GetWorld().GetTime().RealTime()});
        TM_SummaryPopup::Trigger(trigger);
    }
};

// The mechanic's summary in a world whose current level earned the coins a case gives; the
// game clock stands still, as it does under the open summary.
class TMSummaryPopupTest : public tmpopups::PopupSoundFixture {
protected:
    // The mechanic is connected before the popup exists, and one frame runs at normal speed before
    // the time scale drops to 0.
    void SetUp() override {
        PopupSoundFixture::SetUp();
        Mechanics::MechanicsConnector::Init();
        testsupport::ConnectTemplateMechanic(level_);
        engine::GameObject* object = Ui("SummaryPopup", nullptr);
        object->AddComponent<engine::Canvas>();
        popup_ = object->AddComponent<RecordingTMSummary>();
        popup_->coinsLabel.Reset(Ui("CoinsLabel", object)->AddComponent<Root::Text>());
        world_->Step(1.0f / 60.0f);
        world_->GetTime().SetTimeScale(0);
    }
    // This also runs after a test that has already disconnected the mechanic, so a second
    // disconnect has to do no harm.
    void TearDown() override {
        testsupport::DisconnectTemplateMechanic();
        PopupSoundFixture::TearDown();
    }

    testsupport::FakeLevelManager level_;
    RecordingTMSummary* popup_ = nullptr;
};

// An empty drops list also means that the routine must end at once.
struct PremiumCase {
    std::string name;
    std::array<bool, 5> earned;  // stars 1 to 3, critter, crown
    std::vector<std::string> drops;
};

// The number of earned rewards picks how many names are used from one fixed list. Three rewards of
// any kind give CoinStar1 to CoinStar3, and with all five CoinDiamond comes before CoinCritter.
TEST_F(TMSummaryPopupTest, EachEarnedCoinDropsInTheFixedOrderAStepApartInRealTimeThenTheRoutineHoldsTwoSeconds) {
    const std::vector<PremiumCase> cases = {
        {"nothing earned", {}, {}},
        {"first star", {true, false, false, false, false}, {"CoinStar1"}},
        {"two stars", {true, true, false, false, false}, {"CoinStar1", "CoinStar2"}},
        // The names go by count, not by which rewards were earned.
        {"critter alone", {false, false, false, true, false}, {"CoinStar1"}},
        {"crown alone", {false, false, false, false, true}, {"CoinStar1"}},
        {"star, star 3 and critter", {true, false, true, true, false}, {"CoinStar1", "CoinStar2", "CoinStar3"}},
        {"everything", {true, true, true, true, true}, {"CoinStar1", "CoinStar2", "CoinStar3", "CoinDiamond", "CoinCritter"}},
    };
    for (const PremiumCase& c : cases) {
        SCOPED_TRACE(c.name);
        level_.coins = c.earned;
        popup_->log.sets.clear();
        const double start = Now();
        engine::RoutineHandle routine = popup_->StartRoutine(popup_->ShowPremiumCurrencyAnimation());
        // With no coins the routine has finished by the time StartRoutine returns. The extra
        // second shows that no trigger comes late.
        if (c.drops.empty()) {
            EXPECT_FALSE(routine.IsRunning());
            StepSeconds(1);
            EXPECT_TRUE(popup_->log.sets.empty());
            continue;
        }
        // A first wait of 0.3 s, a step of 0.3 s for each coin and a hold of 2 s: one coin gives
        // 2.6 s, five give 3.8 s. The routine is checked 0.1 s before the end and 0.1 s after it,
        // which leaves room for frame rounding.
        const double length = 0.3 + 0.3 * static_cast<double>(c.drops.size()) + 2.0;
        StepSeconds(static_cast<float>(length) - 0.1f);
        EXPECT_TRUE(routine.IsRunning());
        StepSeconds(0.2f);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_EQ(popup_->log.Names(), c.drops);
        // Drop i is due at 0.3 + 0.3 * i seconds, so the fifth comes at 1.5 s. The tolerance is
        // 0.025 s, one and a half frames at 60 a second.
        for (size_t i = 0; i < popup_->log.sets.size(); ++i)
            EXPECT_NEAR(popup_->log.sets[i].at - start, 0.3 + 0.3 * static_cast<double>(i), 1.5 / 60) << i;
    }
}

// With no level to read, the static count must answer 0, and the routine then ends as it does for
// a level without coins.
TEST_F(TMSummaryPopupTest, WithoutALevelTheRoutineEndsAtOnce) {
    testsupport::DisconnectTemplateMechanic();
    EXPECT_EQ(TM_SummaryPopup::EarnedCoinsCount(), 0);
    engine::RoutineHandle routine = popup_->StartRoutine(popup_->ShowPremiumCurrencyAnimation());
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(popup_->log.sets.empty());
}

// A call by name has to start the routine and not only create it. The first drop is due at 0.3 s,
// so 0.35 s of steps is enough to see it.
TEST_F(TMSummaryPopupTest, TheClipStartsThePremiumRoutineByName) {
    level_.coins = {true, false, false, false, false};
    ASSERT_TRUE(tmpopups::Call(*popup_->gameObject(), "ShowPremiumCurrencyAnimation"));
    StepSeconds(0.35f);
    EXPECT_EQ(popup_->log.Names(), std::vector<std::string>{"CoinStar1"});
}

// A case that expects silence still names the marker that must stay silent.
struct FlourishCase {
    std::string hook;
    bool critterFound, diamondWon;
    std::vector<std::string> triggers;
    UISoundMarker sound;
    bool sounds;
};

// The critter and diamond hooks each follow their own flag, so each has a case where just the
// other flag is set. The crown hook ignores both flags and shares the diamond's sound marker.
TEST_F(TMSummaryPopupTest, TheCritterAndDiamondFlourishesPlayOnlyWhenConfiguredAndTheCrownAlways) {
    const std::vector<FlourishCase> cases = {
        {"AnimateCritter", true, false, {"Critter"}, UISoundMarker::summaryCritter, true},
        {"AnimateCritter", false, true, {}, UISoundMarker::summaryCritter, false},
        {"AnimateDiamond", false, true, {"Diamond"}, UISoundMarker::summaryDiamond, true},
        {"AnimateDiamond", true, false, {}, UISoundMarker::summaryDiamond, false},
        {"AnimateObjective", false, false, {"Crown"}, UISoundMarker::summaryDiamond, true},
        {"AnimateObjective", true, true, {"Crown"}, UISoundMarker::summaryDiamond, true},
    };
    for (const FlourishCase& c : cases) {
        SCOPED_TRACE(c.hook + (c.critterFound ? " critter" : "") + (c.diamondWon ? " diamond" : ""));
        popup_->log.sets.clear();
        popup_->_critterFound = c.critterFound;
        popup_->_diamondWon = c.diamondWon;
        Sounding({c.sound});
        ASSERT_TRUE(tmpopups::Call(*popup_->gameObject(), c.hook));
        EXPECT_EQ(popup_->log.Names(), c.triggers);
        EXPECT_EQ(Played(), c.sounds ? 1u : 0u);
    }
}

// Only the diamond marker is listened for, so a critter flourish with the wrong sound would be
// counted.
TEST_F(TMSummaryPopupTest, TheCritterPlaysItsOwnSoundAndNotTheDiamondOne) {
    popup_->_critterFound = true;
    Sounding({UISoundMarker::summaryDiamond});
    popup_->AnimateCritter();
    EXPECT_EQ(Played(), 0u);
}

// The number and the label's text must move together, so both are compared after each call.
TEST_F(TMSummaryPopupTest, EachCoinLandingCountsOneOnTheCoinsLabel) {
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(tmpopups::Call(*popup_->gameObject(), "IncrementCoinCountOnLabel"));
        EXPECT_EQ(popup_->diamondsCountOnLabel, i);
        EXPECT_EQ(popup_->coinsLabel.Get()->text, std::to_string(i));
    }
}

// These are the same names as the drop triggers, but here they are called as methods. Counting is
// left to IncrementCoinCountOnLabel, so a marker must neither raise the count nor fire a trigger.
TEST_F(TMSummaryPopupTest, TheCoinMarkersAnswerTheirClipsAndChangeNothing) {
    for (const char* marker : {"CoinStar1", "CoinStar2", "CoinStar3", "CoinCritter", "CoinDiamond"}) {
        SCOPED_TRACE(marker);
        EXPECT_TRUE(tmpopups::Call(*popup_->gameObject(), marker));
        EXPECT_TRUE(popup_->log.sets.empty());
        EXPECT_EQ(popup_->diamondsCountOnLabel, 0);
    }
}

}  // namespace
