// Minigame rewards: star times from the balance and their checks, and what each kind grants.
#include <map>

#include "engine/core/Log.h"
#include "framework/ROOT_BalanceManager.h"
#include "minigames/MinigameWorld.h"
#include "minigames/ROOT_StoryBasedReward.h"

namespace minigame_test {
namespace {

// Balance values by exact name; anything else is the caller's default.
class TableBalance : public Root::ROOT_BalanceManager {
public:
    // Filled by the tests before a reward's Init, which reads from it.
    std::map<std::string, float> values;
    float GetValueFloat(const std::string& name, float defaultValue) override {
        // Uses find and not operator[], which would insert a missing name as 0 and hide the
        // caller's default.
        auto it = values.find(name);
        return it == values.end() ? defaultValue : it->second;
    }
};

// Puts a balance table into the world, so that a reward's Init reads values the test has chosen.
// The usual order is to fill the table, call Init on the reward, and then ConnectMinigame to hand
// the result to the minigame.
class RewardTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        balance = world->CreateObject("Balance")->AddComponent<TableBalance>();
    }
    // The names end in the minigame's kind, TestMinigame, not in its object name Darts. Assigning
    // the whole map drops what an earlier case stored.
    void Balance(float t1, float t2, float t3, float perStar) {
        balance->values = {{"star1Time%TestMinigame", t1},
                           {"star2Time%TestMinigame", t2},
                           {"star3Time%TestMinigame", t3},
                           {"scorePerStar%TestMinigame", perStar}};
    }
    TableBalance* balance = nullptr;
};

// A set of times gets at most one report, even when it breaks two rules: 40, -1, 10 is neither
// positive nor in decreasing order, yet just the sign is reported. Likewise 40, 25, 25 is reported
// for equal numbers and not for its order. Three zeros mean that no times were given and pass
// without a report.
TEST_F(RewardTest, StarTimesAreReadByTheMinigamesNameAndCheckedOnce) {
    // These texts are matched character for character, double space included.
    const std::string sorted = " Minigame star times  has to be sorted in decreasing order! ";
    const std::string different = " Minigame star times has to be different numbers! ";
    const std::string positive = " Minigame star times has to be positive numbers! ";
    struct Case {
        int t1, t2, t3;
        std::string problem;  // empty: no report
    } cases[] = {
        {40, 25, 10, ""},   {10, 25, 40, sorted}, {40, 25, 25, different}, {40, -1, 10, positive},
        {10, 5, 0, positive},  // three stars for no time at all would end every run at once
        {0, 0, 0, ""},         // no values: nothing to report
    };
    for (const Case& c : cases) {
        Balance(static_cast<float>(c.t1), static_cast<float>(c.t2), static_cast<float>(c.t3), 7);
        engine::LogCapture capture;
        reward->Init(*minigame);
        // The thresholds are stored as read even when a report follows; the check does not correct
        // or reject them.
        EXPECT_EQ(reward->minigameStar1Threshold, c.t1);
        EXPECT_EQ(reward->minigameStar2Threshold, c.t2);
        EXPECT_EQ(reward->minigameStar3Threshold, c.t3);
        EXPECT_EQ(reward->scorePerStar, 7);
        const std::string values = std::to_string(c.t1) + " " + std::to_string(c.t2) + " " + std::to_string(c.t3);
        if (c.problem.empty()) {
            EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << values;
        } else {
            EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << values;
            EXPECT_TRUE(capture.Contains("MasterValues and LevelModifiers : TestMinigame - Darts -" + c.problem +
                                             "Current (integers) values: " + values,
                                         engine::LogLevel::Error))
                << values;
        }
    }
}

// 30.9 becomes 30 and 4.5 becomes 4, where rounding would give 31 for the first. The second star's
// time is not in the table and comes out as 0.
TEST_F(RewardTest, BalanceFractionsAreCutTowardZeroAndMissingValuesAreZero) {
    balance->values = {{"star1Time%TestMinigame", 30.9f}, {"scorePerStar%TestMinigame", 4.5f}};
    reward->Init(*minigame);
    EXPECT_EQ(reward->minigameStar1Threshold, 30);
    EXPECT_EQ(reward->minigameStar2Threshold, 0);
    EXPECT_EQ(reward->scorePerStar, 4);
}

// Init alone fills the reward; ConnectMinigame is the step that carries the three times and the
// score per star over to the minigame.
TEST_F(RewardTest, ACoinRewardConnectsItsTimesAndScorePerStar) {
    Balance(40, 25, 10, 50);
    reward->Init(*minigame);
    reward->ConnectMinigame(*minigame);
    EXPECT_EQ(minigame->Star1Treshold(), 40);
    EXPECT_EQ(minigame->Star2Treshold(), 25);
    EXPECT_EQ(minigame->Star3Treshold(), 10);
    EXPECT_FLOAT_EQ(minigame->_scorePerStar, 50);
}

TEST_F(RewardTest, AStoryRewardLeavesTheThresholdsRunsNoTimerAndNeverSucceeds) {
    auto* story = world->CreateObject("Story")->AddComponent<Root::ROOT_StoryBasedReward>();
    Balance(40, 25, 10, 50);
    story->Init(*minigame);
    // Chosen to differ from the table's 40, 25, 10, so that a story reward that connected its
    // times would show up in the check below.
    minigame->SetMinigameTimeTresholds(7, 5, 3);
    story->ConnectMinigame(*minigame);
    EXPECT_EQ(minigame->Star1Treshold(), 7);

    Root::MinigameParameters parameters;
    parameters.minigameReward = story;
    parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
    parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
    minigame->Init(parameters);
    minigame->OnStart();
    EXPECT_FALSE(minigame->basedOnTimeMinigame);
    // A score above zero, to show that the end of the run neither adds to it nor takes it for a
    // success.
    minigame->score = 80;
    Tick(1, 0.1f);
    // After a second of ticks the bar is still full, since nothing runs it down without a timer.
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    minigame->OnMinigameFinish(false);
    EXPECT_EQ(minigame->score, 80);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

// PrepareStar1 takes the image by reference and swaps the star for the popup's currency icon. Its
// result tells whether it did so.
TEST_F(RewardTest, APremiumRewardLocksTheCurrencyIconsInsteadOfTheStars) {
    auto* premium = world->CreateObject("Gems")->AddComponent<Root::ROOT_PremiumCurrencyReward>();
    auto* gem = world->CreateObject("Gem1", &popup->GetGameObject(), true)->AddComponent<engine::Image>();
    popup->specialCurrency1Image.Reset(gem);
    engine::Image* image = popup->star1Image.Get();
    engine::Animator* animator = nullptr;
    EXPECT_TRUE(premium->PrepareStar1(popup, image, animator));
    EXPECT_EQ(image, gem);

    engine::Image* untouched = popup->star2Image.Get();
    // With no popup there is no icon to offer: the call returns false and leaves the caller's
    // image as it was.
    EXPECT_FALSE(premium->PrepareStar2(nullptr, untouched, animator));
    EXPECT_EQ(untouched, popup->star2Image.Get());
    EXPECT_EQ(animator, nullptr);
    EXPECT_TRUE(premium->ToggleSpecialCurrency());
    EXPECT_FALSE(premium->ToggleStars());
}

}  // namespace
}  // namespace minigame_test
