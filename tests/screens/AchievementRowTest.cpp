// One achievement row: the stages it shows for a count, its progress, its looks, its stars,
// its unlock and the stage-reward claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/AchievementScreensFixture.h"

namespace {

using achievement_test::FakeAchievement;
using Root::ROOT_AchievementsPopupRow;

// The colour of an icon that is not shown: the row hides icons by colour, so the tests compare
// colours rather than active flags.
constexpr engine::Color kTransparent = ROOT_AchievementsPopupRow::transparentColor;

// Puts one new row under the "List" object for each test. Table tests reuse that row for every
// case, so they also check that Init replaces what the case before left behind.
class AchievementRowTest : public achievement_test::AchievementScreensFixture {
protected:
    // gtest calls only the most derived SetUp, so the base one has to be called here, and first,
    // before the row is made.
    void SetUp() override {
        AchievementScreensFixture::SetUp();
        row = MakeRow(Object("List"), "Row");
    }
    // Reads each star object's own active flag, in the order star1 to star3.
    std::vector<bool> StarsShown() const {
        std::vector<bool> shown;
        for (const auto& star : {row->star1, row->star2, row->star3}) shown.push_back(star->GetGameObject().ActiveSelf());
        return shown;
    }
    // Raw pointer set in SetUp; the tests use it but never delete it.
    ROOT_AchievementsPopupRow* row = nullptr;
};

// Which stage a row shows as current, as the one before and as the next, and its progress.
TEST_F(AchievementRowTest, TheStagesARowShowsForACount) {
    struct Case {
        const char* label;
        std::vector<int> goals;
        int count;
        int current, previous, next;
        bool unlocked, hasPrevious, last;
        const char* progress;
        float slider;
    };
    // Progress runs towards the next goal, not the one just reached: a count of 150 is past 100,
    // so the row shows 150 / 500 and the slider 0.3. Past the last goal the text keeps the real
    // count, 1200 / 1000, while the slider stops at 1. With goals 2, 2, 4 and a count of 2, the
    // earlier stage 0 is current and next skips to stage 2.
    const std::vector<Case> cases = {
        {"nothing reached: the first stage to reach", {100, 500, 1000}, 0, 0, 0, 0, false, false, false, "0 / 100", 0.0f},
        {"the first reached", {100, 500, 1000}, 150, 0, 0, 1, true, false, false, "150 / 500", 0.3f},
        {"the second reached", {100, 500, 1000}, 500, 1, 0, 2, true, true, false, "500 / 1000", 0.5f},
        {"complete: its last goal", {100, 500, 1000}, 1200, 2, 1, 2, true, true, true, "1200 / 1000", 1.0f},
        {"a single stage reached", {5}, 5, 0, 0, 0, true, false, true, "5 / 5", 1.0f},
        {"equal goals: the earlier", {2, 2, 4}, 2, 0, 0, 2, true, false, false, "2 / 4", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakeAchievement& achievement = MakeAchievement("a", c.goals, c.count);
        row->Init(&achievement, false);
        row->UpdateState(false);
        EXPECT_EQ(row->CurrentStageIndex(), c.current);
        EXPECT_EQ(row->PreviousStageIndex(), c.previous);
        EXPECT_EQ(row->NextStageIndex(), c.next);
        EXPECT_EQ(row->Unlocked(), c.unlocked);
        EXPECT_EQ(row->HasPreviousStage(), c.hasPrevious);
        EXPECT_EQ(row->IsLastStage(), c.last);
        // The reward index is the current stage while it is locked, and one more once it is
        // unlocked. A complete row of three stages therefore gives 3, one past its last stage, and
        // equal goals give 1 even though the next stage is 2.
        EXPECT_EQ(row->NextRewardIndex(), c.current + (c.unlocked ? 1 : 0));
        EXPECT_EQ(row->progressText->text, c.progress);
        EXPECT_FLOAT_EQ(row->progressSlider->value, c.slider);
        EXPECT_EQ(row->description->text, "Finish a level");
    }
}

// Not yet earned, or earned but not seen: the current icon is not shown; seen, or forced by
// the notice: it is, and the previous icon gives way.
TEST_F(AchievementRowTest, TheLookFollowsTheUnlockAndTheSeenMark) {
    struct Case {
        const char* label;
        int count;
        bool seen, forced;
        engine::Color current, previous;
    };
    const engine::Color white = engine::Color::White(), black = engine::Color::Black();
    // Goals are 1 and 3, so a count of 1 unlocks the first stage. The last row has a count of 0
    // and is unseen, which shows that forcing overrides both conditions.
    const std::vector<Case> cases = {
        {"locked", 0, false, false, kTransparent, black},
        {"unlocked, not seen", 1, false, false, kTransparent, black},
        {"unlocked and seen", 1, true, false, white, kTransparent},
        {"forced", 0, false, true, white, kTransparent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakeAchievement& achievement = MakeAchievement("a", {1, 3}, c.count, c.seen);
        // A grey that no case expects, so the check passes only if the row really writes the
        // colour instead of keeping the one from the case before.
        row->currentStageIcon->color = engine::Color{0.5f, 0.5f, 0.5f, 0.5f};
        row->Init(&achievement, false);
        row->UpdateIcons();
        row->UpdateState(c.forced);
        EXPECT_EQ(row->currentStageIcon->color, c.current);
        EXPECT_EQ(row->previousStageIcon->color, c.previous);
    }
}

TEST_F(AchievementRowTest, StarsOnlyForAchievementsOfSeveralStages) {
    struct Case {
        std::vector<int> goals;
        std::vector<bool> shown;
    };
    // The stars are all or nothing: two stages already show all three, and five show no more than
    // that.
    const std::vector<Case> cases = {
        {{4}, {false, false, false}},
        {{1, 2}, {true, true, true}},
        {{1, 2, 3, 4, 5}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goals.size());
        FakeAchievement& achievement = MakeAchievement("a", c.goals, 0);
        row->Init(&achievement, false);
        EXPECT_EQ(StarsShown(), c.shown);
        for (const auto& star : {row->star1, row->star2, row->star3}) {
            // Only visible stars have to point back to their row; the single-stage case has none
            // to check.
            if (star->GetGameObject().ActiveSelf()) {
                EXPECT_EQ(star->Row(), row);
            }
        }
    }
}

// The unlock marks the achievement seen, in the profile too, and shows the current icon.
TEST_F(AchievementRowTest, TheUnlockMarksTheAchievementSeen) {
    FakeAchievement& achievement = MakeAchievement("a", {1, 3}, 1);
    row->Init(&achievement, false);
    row->UpdateState(false);
    // The count has reached the first goal, yet the achievement is unseen. Without this starting
    // point the checks after the unlock would prove nothing.
    ASSERT_FALSE(row->Seen());
    row->HandleUnlockAchievement();
    EXPECT_TRUE(achievement.Seen());
    EXPECT_TRUE(row->Seen());
    // The profile key is the id "a" with the prefix "Fake_", and the exact list shows that nothing
    // else was marked.
    EXPECT_EQ(SeenKeys(), std::vector<std::string>{"Fake_a"});
    // UpdateState is not called again after the unlock, so the handler itself has to refresh both
    // icons.
    EXPECT_EQ(row->currentStageIcon->color, engine::Color::White());
    EXPECT_EQ(row->previousStageIcon->color, kTransparent);
}

// The claim controls start hidden; once shown, the claim is recorded once for two presses.
TEST_F(AchievementRowTest, AClaimIsRecordedOnceForADoubleClick) {
    // A count of 3 reaches both goals, so a second reward could be claimed too. That makes the
    // double press a real test: a repeated claim could move the index on to 1.
    FakeAchievement& achievement = MakeAchievement("a", {1, 3}, 3);
    row->Init(&achievement, false);
    EXPECT_FALSE(row->claimButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->rewardText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->rewardCurrencyImage->GetGameObject().ActiveSelf());
    row->ShowClaimButton();
    EXPECT_TRUE(row->claimButton->GetGameObject().ActiveSelf());
    // The claim button takes the place of the progress slider, and the slider returns after the
    // claim.
    EXPECT_FALSE(row->progressSlider->GetGameObject().ActiveSelf());
    // -1 means no stage reward has been taken; after the claim the value is the index of the
    // stage, 0 for the first.
    ASSERT_EQ(profile->GetStageRewardTakenOfAchievement("Fake_a"), -1);
    row->claimButton->Press();
    row->claimButton->Press();
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("Fake_a"), 0);
    EXPECT_FALSE(row->claimButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row->progressSlider->GetGameObject().ActiveSelf());
    // Calls the handler directly, past the button, to show that the handler makes its own check.
    row->OnClaimButtonClick();
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("Fake_a"), 0) << "a hidden button claims nothing";
}

// The notice's row shows the reached stage with its goal, and its title line when given one.
TEST_F(AchievementRowTest, TheNoticeRowShowsTheReachedStage) {
    struct Case {
        const char* title;
        const char* shown;
    };
    // An empty title leaves the text that was there, so the second case expects "before".
    for (const Case& c : std::vector<Case>{{"Achievement unlocked!", "Achievement unlocked!"}, {"", "before"}}) {
        SCOPED_TRACE(c.title);
        FakeAchievement& achievement = MakeAchievement("a", {2, 6}, 2);
        // Set again for each case, because the shared row would otherwise still carry the title of
        // the first.
        row->title->text = "before";
        row->InitAchievemntUnlockNotification(&achievement, c.title);
        row->UpdateState(true);
        EXPECT_EQ(row->title->text, c.shown);
        EXPECT_EQ(row->CurrentStageIndex(), 0);
        // The notice measures against the goal just reached, 2 / 2, where an ordinary row with
        // this count would already show the next goal, 6.
        EXPECT_EQ(row->progressText->text, "2 / 2");
        // The achievement was never marked seen; the icon is white because UpdateState was given
        // true.
        EXPECT_EQ(row->currentStageIcon->color, engine::Color::White());
    }
}

TEST_F(AchievementRowTest, TheHeightIsTheRowsRectangle) { EXPECT_FLOAT_EQ(row->GetHeight(), kRowHeight); }

}  // namespace
