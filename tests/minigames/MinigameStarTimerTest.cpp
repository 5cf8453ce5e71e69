// The star timer of a time-based run: how the popup's bar drains, which stars are kept and
// when the run ends.
#include <array>
#include <set>
#include <vector>

#include "minigames/MinigameWorld.h"

namespace minigame_test {
namespace {

class StarTimerTest : public MinigameWorld {};

struct TimerCase {
    float seconds;      // played, in frames of 0.1 s
    int stars;          // stars still held
    float bar;          // the bar's value
    bool finished;      // the run has ended
    std::set<int> locked;  // star icons locked so far
};

// T1 = 30, T2 = 20, T3 = 10 with marks 0.25, 0.5, 0.75: the bar loses 0.025 a second down
// to 0.5, then 0.05 a second.
TEST_F(StarTimerTest, TheBarDrainsThroughTheMarksAndTakesAStarAtEach) {
    const TimerCase cases[] = {
        {5.0f, 3, 0.875f, false, {}},
        {9.9f, 3, 0.7525f, false, {}},
        {10.1f, 2, 0.7475f, false, {2}},
        {19.9f, 2, 0.5025f, false, {2}},
        {20.5f, 1, 0.475f, false, {2, 1}},
        {24.9f, 1, 0.255f, false, {2, 1}},
        {25.5f, 0, 0.225f, false, {2, 1, 0}},
        {29.9f, 0, 0.005f, false, {2, 1, 0}},
        {30.1f, 0, 0.0f, true, {2, 1, 0}},
    };
    for (const TimerCase& c : cases) {
        Times(30, 20, 10, 50);
        Launch();
        reward->prepared.clear();
        outcomes.clear();
        Tick(c.seconds, 0.1f);
        EXPECT_EQ(minigame->StarsReached(), c.stars) << c.seconds;
        EXPECT_NEAR(slider->Value(), c.bar, 3e-3f) << c.seconds;
        EXPECT_EQ(minigame->finished, c.finished) << c.seconds;
        EXPECT_EQ(std::set<int>(reward->prepared.begin(), reward->prepared.end()), c.locked) << c.seconds;
        if (c.finished) {
            // Time is up: not interrupted, and a coin reward of 0 stars scores nothing.
            EXPECT_FALSE(minigame->Interrupted());
            EXPECT_EQ(minigame->score, 0);
            EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
        } else {
            EXPECT_TRUE(outcomes.empty()) << c.seconds;
            minigame->OnMinigameFinish(true);
        }
    }
}

TEST_F(StarTimerTest, AFrameThatCrossesSeveralMarksTakesEachOfTheirStars) {
    world->GetTime().SetMaximumDeltaTime(60);
    struct Case {
        std::vector<float> frames;
        int stars;
        float bar;
    } cases[] = {
        {{1, 14}, 2, 0.625f},      // past 0.75 only
        {{1, 20}, 1, 0.475f},      // past 0.75 and 0.5 in one frame
        {{1, 35}, 0, 0.1f},        // past all three marks
        {{1, 20, 1}, 1, 0.425f},   // after the long frame the one-star rate applies
    };
    for (const Case& c : cases) {
        Times(30, 20, 10, 50);
        Launch();
        for (float dt : c.frames) Tick(dt, dt);
        EXPECT_EQ(minigame->StarsReached(), c.stars) << c.frames.size() << " " << c.frames.back();
        EXPECT_NEAR(slider->Value(), c.bar, 1e-3f) << c.frames.back();
        EXPECT_FALSE(minigame->finished);
        minigame->OnMinigameFinish(true);
    }
}

TEST_F(StarTimerTest, TimesThatEndAtZeroRunNoTimer) {
    for (const auto& t : {std::array<int, 3>{10, 5, 0}, std::array<int, 3>{0, 0, 0}}) {
        Times(t[0], t[1], t[2], 50);
        Launch();
        Tick(2, 0.1f);
        EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << t[0] << t[1] << t[2];
        EXPECT_FALSE(minigame->finished) << t[0] << t[1] << t[2];
        EXPECT_EQ(minigame->StarsReached(), 3);
        minigame->OnMinigameFinish(true);
    }
}

TEST_F(StarTimerTest, AStoppedTimerHoldsTheBarUntilItResumes) {
    Times(30, 20, 10, 50);
    Launch();
    Tick(1, 0.1f);
    minigame->StopSlider();
    Tick(5, 0.1f);
    EXPECT_NEAR(slider->Value(), 0.975f, 1e-3f);
    minigame->ResumeSlider();
    Tick(1, 0.1f);
    EXPECT_NEAR(slider->Value(), 0.95f, 1e-3f);
}

TEST_F(StarTimerTest, AScriptRunShowsNoStarRowEvenAfterALauncherRunOfTheSameObject) {
    engine::GameObject* starRow = world->CreateObject("StarRow", &popup->GetGameObject(), true);
    popup->starsObjects = {engine::Weak<engine::GameObject>(starRow)};
    ScriptRow* script = world->CreateObject("row")->AddComponent<ScriptRow>();
    Times(30, 20, 10, 50);
    Launch();
    EXPECT_TRUE(minigame->basedOnTimeMinigame);
    EXPECT_TRUE(starRow->ActiveSelf());
    minigame->OnMinigameFinish(true);

    // As a script row starts it: its event, no reward.
    Root::MinigameParameters parameters;
    parameters.te = script;
    parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
    minigame->Init(parameters);
    minigame->OnStart();
    EXPECT_FALSE(minigame->basedOnTimeMinigame);
    EXPECT_FALSE(starRow->ActiveSelf());
    Tick(2, 0.1f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    minigame->OnMinigameFinish(false);
    EXPECT_TRUE(script->Finished);
    EXPECT_EQ(outcomes.back(), "fail");
}

TEST_F(StarTimerTest, ThresholdsByIndexGiveZeroOutsideTheThree) {
    minigame->SetMinigameTimeTresholds(30, 20, 10);
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 30}, {1, 20}, {2, 10}, {3, 0}};
    for (const auto& [index, expected] : cases) EXPECT_EQ(minigame->GetThresholdByIndex(index), expected) << index;
}

}  // namespace
}  // namespace minigame_test
