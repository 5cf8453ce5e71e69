// A level played and lost: the clear sub-state asks to retry or give up, and each answer takes
// its own road out of the level.
#include <algorithm>
#include <functional>

#include "LevelLauncherTestSupport.h"
#include "screens/LevelFailedPopup.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using coretest::LevelLauncherFixture;

class FailedLevelTest : public LevelLauncherFixture {
protected:
    void SetUp() override {
        LevelLauncherFixture::SetUp();
        engine::GameObject* root = world_->CreateObject("LevelFailedPopup", nullptr, true);
        popup_ = root->AddComponent<Root::LevelFailedPopup>();
        const auto text = [&](const char* name, engine::GameObject* parent) {
            return world_->CreateObject(name, parent, true)->AddComponent<Root::Text>();
        };
        popup_->titleText.Reset(text("Title", root));
        popup_->messageText.Reset(text("Message", root));
        for (auto [name, button, label] : {std::tuple{"RetryButton", &popup_->retryButton, &popup_->retryText},
                                           std::tuple{"GiveUpButton", &popup_->giveUpButton, &popup_->giveUpText}}) {
            engine::GameObject* object = world_->CreateObject(name, root, true);
            button->Reset(object->AddComponent<Root::Button>());
            label->Reset(text("Label", object));
        }
        Steps(1);
    }

    // 4_1 started, played and lost: its gameplay ends short of the first star.
    void PlayAndLose() {
        ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
        ConnectMechanic();
        probe_.completed = false;
        launcher_->Init();
        Steps(1);
        launcher_->OnTransition();
        Steps(2);
    }
    // The hub's events since the gameplay's end was cleared.
    std::vector<std::string> EventsAfterGameplay() const {
        auto at = std::find(events_.begin(), events_.end(), "LevelGameplayClear");
        return at == events_.end() ? events_ : std::vector<std::string>(at + 1, events_.end());
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(probe_.calls.begin(), probe_.calls.end(), call));
    }

    Root::LevelFailedPopup* popup_ = nullptr;
};

TEST_F(FailedLevelTest, ALostLevelAsksInItsOwnWordsAndWaitsForTheAnswer) {
    PlayAndLose();
    EXPECT_TRUE(popup_->IsOpen());
    // Without a language manager a text is its key.
    EXPECT_EQ(popup_->titleText->text, "ui_level_failed");
    EXPECT_EQ(popup_->messageText->text, "ui_try_again");
    EXPECT_EQ(popup_->retryText->text, "ui_retry");
    EXPECT_EQ(popup_->giveUpText->text, "ui_give_up");
    // Nothing is decided for the player: the level waits in its clear sub-state.
    Steps(30);
    EXPECT_EQ(SubState(), "LevelClearState");
    EXPECT_TRUE(EventsAfterGameplay().empty()) << EventsAfterGameplay().front();
    EXPECT_EQ(Count("OnLevelSoftFailed") + Count("OnLevelHardFailed"), 0);
}

struct AnswerCase {
    const char* name;
    std::function<void(Root::LevelFailedPopup&)> answer;
    std::vector<std::string> events;
    int softFails, hardFails;
};

class FailedLevelAnswerTest : public FailedLevelTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FailedLevelAnswerTest, EachAnswerTakesItsRoadOnce) {
    const AnswerCase& c = GetParam();
    PlayAndLose();
    ASSERT_TRUE(popup_->IsOpen());
    c.answer(*popup_);
    // A second click in the same frame, on either button, starts nothing more.
    popup_->retryButton->Press();
    popup_->giveUpButton->Press();
    Steps(2);
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_EQ(EventsAfterGameplay(), c.events);
    EXPECT_EQ(Count("OnLevelSoftFailed"), c.softFails);
    EXPECT_EQ(Count("OnLevelHardFailed"), c.hardFails);
}

// Without an app root the retry replays nothing and the give-up sets no map; the launcher's
// own part of each road is what is left.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedLevelAnswerTest,
    ::testing::Values(
        AnswerCase{"Retry", [](Root::LevelFailedPopup& p) { p.retryButton->Press(); }, {"LevelEnded 4_1"}, 1, 0},
        AnswerCase{"GiveUp", [](Root::LevelFailedPopup& p) { p.giveUpButton->Press(); },
                   {"LevelEnded 4_1", "LevelFailed 4_1", "LevelFinished 4_1", "LevelFinished 4_1"}, 0, 1},
        AnswerCase{"BackKey",
                   [](Root::LevelFailedPopup& p) {
                       bool handled = false;
                       p.Escape(handled);
                       EXPECT_TRUE(handled);
                   },
                   {"LevelEnded 4_1", "LevelFailed 4_1", "LevelFinished 4_1", "LevelFinished 4_1"}, 0, 1}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// An answer given after the level was left (the popup outlived it) does not reach the level
// that came after.
TEST_F(FailedLevelTest, AnAnswerAfterTheLevelWasLeftDoesNothing) {
    PlayAndLose();
    ASSERT_TRUE(popup_->IsOpen());
    launcher_->Cleanup();
    Steps(1);
    events_.clear();
    popup_->giveUpButton->Press();
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Count("OnLevelHardFailed"), 0);
}

}  // namespace
