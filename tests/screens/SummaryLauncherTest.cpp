// A completed level's clear sub-state shows the summary when the mechanic hands over
// rewards, and leaves on the summary's continue; without rewards it leaves by itself.
#include <algorithm>
#include <memory>

#include "boot/LevelLauncherTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "progress/LevelRewardData.h"
#include "screens/ROOT_SummaryManager.h"
#include "screens/ROOT_SummaryPopup.h"
#include "ui/Button.h"
#include "ui/ROOT_UIManager.h"

namespace {

using coretest::LevelManagerProbe;
using Root::LevelRewardData;

// A mechanic whose level hands over the rewards it was given.
class RewardingProbe : public LevelManagerProbe {
public:
    // Null stands for a level without rewards. Tests set it before WinLevel, because the launcher
    // reaches the clear sub-state inside that call.
    std::shared_ptr<LevelRewardData> rewards;
    std::shared_ptr<LevelRewardData> CollectRewards() override { return rewards; }
};

// Notes each summary it is asked to show.
class NotingSummaryManager : public Root::ROOT_SummaryManager {
public:
    std::vector<int> shownScores;
    void ShowSummaryPopup(const LevelRewardData& rewardData) override {
        // The score is noted before the base class runs, so a request counts even when there is no
        // popup to show.
        shownScores.push_back(rewardData.Score);
        ROOT_SummaryManager::ShowSummaryPopup(rewardData);
    }
};

class SummaryLauncherTest : public coretest::LevelLauncherFixture {
protected:
    // The base fixture creates world_, so it has to run before the UI manager is added. No summary
    // exists yet; tests that want one call AddSummary.
    void SetUp() override {
        LevelLauncherFixture::SetUp();
        ui_ = world_->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
        ui_->popupDim.Reset(world_->CreateObject("PopupDim", nullptr, true));
    }
    // The summary popup with its continue button, and the manager that shows it.
    void AddSummary() {
        engine::GameObject* object = world_->CreateObject("SummaryPopup", nullptr, true);
        object->AddComponent<engine::Canvas>();
        popup_ = object->AddComponent<Root::ROOT_SummaryPopup>();
        engine::GameObject* button = world_->CreateObject("SummaryContinueButton", object, true);
        button->AddComponent<engine::Image>();
        continue_ = button->AddComponent<Root::Button>();
        popup_->_buttonSuccContinue.Reset(continue_);
        ui_->summaryPopup.Reset(popup_);
        popup_->Init();
        // The manager is not handed the popup: the link between them is ui_->summaryPopup, set
        // above, which the last test leaves empty.
        summary_ = world_->CreateObject("SummaryManager")->AddComponent<NotingSummaryManager>();
    }
    // Level 4_1 of the rewarding mechanic, won and in its clear sub-state.
    void WinLevel() {
        ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
        model->LevelManager.Set(&rewarding_, &rewarding_);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        // The level is marked completed before the launcher starts, so one step and a transition
        // are enough to arrive in LevelClearState.
        rewarding_.completed = true;
        launcher_->Init();
        Steps(1);
        launcher_->OnTransition();
        ASSERT_EQ(SubState(), "LevelClearState");
    }
    // Looks for the exact event text, so the id must stay the same as the one WinLevel sets.
    bool Ended() const { return std::find(events_.begin(), events_.end(), "LevelEnded 4_1") != events_.end(); }

    Root::ROOT_UIManager* ui_ = nullptr;
    Root::ROOT_SummaryPopup* popup_ = nullptr;
    Root::Button* continue_ = nullptr;
    NotingSummaryManager* summary_ = nullptr;
    RewardingProbe rewarding_;
};

TEST_F(SummaryLauncherTest, WithRewardsTheSummaryShowsAndTheLevelWaitsForContinue) {
    AddSummary();
    // The score of 120 is what the manager must receive, which shows that the mechanic's own
    // reward object travelled through the launcher.
    rewarding_.rewards = std::make_shared<LevelRewardData>(120);
    WinLevel();
    EXPECT_EQ(summary_->shownScores, std::vector<int>{120});
    EXPECT_TRUE(popup_->IsOpen());
    // The wait is far longer than the few steps a level without a summary takes to leave, so
    // staying in the clear sub-state is due to the open popup.
    Steps(120);
    EXPECT_EQ(SubState(), "LevelClearState") << "the level waits for the player";
    EXPECT_FALSE(Ended());
    // Continue is pressed twice in a row, yet the level may end and finish only once; the exact
    // counts below would catch a second exit.
    continue_->Press();
    continue_->Press();
    Steps(40);
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_EQ(launcher_->LevelStateManager.Get(), nullptr);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "LevelEnded 4_1"), 1);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "LevelFinished 4_1"), 1);
}

TEST_F(SummaryLauncherTest, WithoutRewardsOrWithoutASummaryManagerTheLevelLeavesByItself) {
    struct Case {
        const char* name;
        bool rewards;
        bool summary;
    };
    // The order matters: objects made by AddSummary stay in the world, so the case without a
    // manager has to run first. It has rewards but nobody to show them; the second has a manager
    // but null rewards.
    for (const Case& c : {Case{"no summary manager", true, false}, Case{"no rewards", false, true}}) {
        SCOPED_TRACE(c.name);
        if (c.summary) AddSummary();
        rewarding_.rewards = c.rewards ? std::make_shared<LevelRewardData>(5) : nullptr;
        WinLevel();
        Steps(2);
        EXPECT_EQ(launcher_->LevelStateManager.Get(), nullptr);
        EXPECT_TRUE(Ended());
        // summary_ is still null in the first pass. In the second, the manager must not have been
        // asked at all, which is stricter than the popup being closed.
        if (summary_) {
            EXPECT_TRUE(summary_->shownScores.empty());
            EXPECT_FALSE(popup_->IsOpen());
        }
    }
}

// A summary manager whose scene lost its popup cannot show anything: the level leaves as
// continue would, after its fade.
TEST_F(SummaryLauncherTest, ASummaryManagerWithoutAPopupLetsTheLevelLeaveAfterTheFade) {
    // Only the manager is created here, so ui_->summaryPopup stays empty and there is no continue
    // button to press.
    summary_ = world_->CreateObject("SummaryManager")->AddComponent<NotingSummaryManager>();
    rewarding_.rewards = std::make_shared<LevelRewardData>(9);
    WinLevel();
    EXPECT_EQ(summary_->shownScores, std::vector<int>{9});
    // After six steps the level is still there, whereas without a summary two steps were enough to
    // leave. The forty further steps give the fade time to finish, and the level must then have
    // ended exactly once.
    Steps(6);
    EXPECT_FALSE(Ended());
    Steps(40);
    EXPECT_EQ(launcher_->LevelStateManager.Get(), nullptr);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "LevelEnded 4_1"), 1);
}

}  // namespace
